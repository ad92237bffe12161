/*
 * Parses a .gltf or .glb and hands out its accessors as vectors, matrices or indices. The
 * constructor parses the whole file under limits on nesting and on which other files it may name.
 * Later number reads go through Read, which checks the shape and applies sparse changes, then
 * ReadView, which checks the reach within a view, and ViewBytes, which checks the view within its
 * buffer. Values travel as doubles, which hold each supported component type exactly, until the
 * outer methods narrow them.
 */
#include "engine/model/gltf/GltfFile.h"

#include "engine/base/Text.h"
#include "engine/content/JsonText.h"
#include "engine/storage/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace Engine::Gltf {
namespace {

namespace fs = std::filesystem;

/// More than any real model has; it keeps a damaged count from using up the memory.
constexpr std::size_t MostElements = 1 << 24;

// How to read one glTF component type; ReadView finds the entry by its code.
struct NumberType {
    int code;
    std::size_t size;
    double (*read)(const unsigned char*, bool normalized);
};

template <class T>
constexpr NumberType TypeFor(int code) {
    return {code, sizeof(T), [](const unsigned char* bytes, bool normalized) {
                T number;
                // The bytes may not be aligned for T, so they are copied rather than read through
                // a cast pointer.
                std::memcpy(&number, bytes, sizeof number);
                const auto value = static_cast<double>(number);
                // Normalised integers are divided by their type's maximum: an unsigned byte of 255
                // gives 1. A signed byte of -128 would give about -1.008, hence the lower limit.
                // Floats ignore the flag.
                return normalized && std::is_integral_v<T> ? std::max(value / std::numeric_limits<T>::max(), -1.0)
                                                           : value;
            }};
}

constexpr std::array NumberTypes{
    TypeFor<std::int8_t>(TINYGLTF_COMPONENT_TYPE_BYTE),
    TypeFor<std::uint8_t>(TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE),
    TypeFor<std::int16_t>(TINYGLTF_COMPONENT_TYPE_SHORT),
    TypeFor<std::uint16_t>(TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT),
    TypeFor<std::uint32_t>(TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT),
    TypeFor<float>(TINYGLTF_COMPONENT_TYPE_FLOAT),
};

/// Textures decode their pictures when they are first drawn. A picture inside a buffer is left there, since the parser
/// has not checked its bounds.
bool KeepImageBytes(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                    int size, void*) {
    // Keeps the picture still encoded, for ImageBytes to return later.
    if (image->bufferView < 0)
        image->image.assign(bytes, bytes + size);
    return true;
}

fs::path ContentFolderOf(const ResourceFile& file) {
    fs::path folder = fs::absolute(file.file);
    // Climbs one folder for each part of the resource path: /game/content/models/fox.glb, known as
    // models/fox.glb, has two parts and leads to /game/content.
    for (std::size_t steps = Split(file.path, '/').size(); steps > 0; --steps)
        folder = folder.parent_path();
    return folder.lexically_normal();
}

/// A model may name other files, but none outside its content folder.
bool IsContentFile(const std::string& name, void* contentFolder) {
    // Normalising first resolves any ".." inside the name: with content folder /c, the name
    // /c/models/../../x.bin becomes /x.bin, which is ../x.bin from there and is refused. An empty
    // result means that no relative path exists.
    const fs::path inside =
        fs::path(name).lexically_normal().lexically_relative(*static_cast<fs::path*>(contentFolder));
    std::error_code error;
    return !inside.empty() && *inside.begin() != ".." && fs::is_regular_file(name, error);
}

// A FileFailure becomes error text and a false result, which is how the parser expects to hear of
// it.
bool ReadContentFile(std::vector<unsigned char>* bytes, std::string* error, const std::string& name, void*) {
    try {
        const std::string read = ReadRegularFile(name);
        bytes->assign(read.begin(), read.end());
        return true;
    } catch (const FileFailure& failure) {
        *error = failure.what();
        return false;
    }
}

/// The JSON text of the file: all of a .gltf, or the first chunk of a .glb.
std::string_view JsonPart(std::string_view bytes) {
    constexpr std::size_t HeaderSize = 12;
    constexpr std::size_t ChunkHeaderSize = 8;
    if (!bytes.starts_with("glTF"))
        return bytes;
    // Too short for a JSON chunk; the parser is left to report that.
    if (bytes.size() < HeaderSize + ChunkHeaderSize)
        return {};
    std::uint32_t length = 0;
    // The length is stored lowest byte first, so the loop starts at the highest: bytes 34 12 00 00
    // in hex give 0x1234.
    for (int byte = 3; byte >= 0; --byte)
        length = length << 8 | static_cast<unsigned char>(bytes[HeaderSize + byte]);
    // A length beyond the end is cut off by substr.
    return bytes.substr(HeaderSize + ChunkHeaderSize, length);
}

/// Returns what is wrong with the file, if anything.
std::optional<std::string> Parse(const ResourceFile& file, tinygltf::Model& model) {
    const std::string bytes = file.ReadAll();
    const auto size = static_cast<unsigned>(bytes.size());
    // The parser's own reading of JSON recurses as deep as the text nests. Counting the brackets is enough to know
    // that depth, and takes a small part of the time that reading the values once more would.
    if (JsonNesting(JsonPart(bytes)) > DeepestJson)
        return fmt::format("it is nested more than {} levels deep", DeepestJson);
    // Names in the file are relative to its folder. It is made absolute so that IsContentFile can
    // compare them with the absolute content folder.
    const std::string folder = fs::absolute(file.file).parent_path().string();
    // The parser's callbacks get a pointer to this, so it must live until parsing ends.
    fs::path contentFolder = ContentFolderOf(file);

    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(KeepImageBytes, nullptr);
    parser.SetFsCallbacks({.FileExists = IsContentFile,
                           .ExpandFilePath = [](const std::string& name, void*) { return name; },
                           .ReadWholeFile = ReadContentFile,
                           .user_data = &contentFolder});
    std::string error;
    std::string warning;
    // Whatever the parser throws is reported like an ordinary parse error.
    try {
        const auto* binary = reinterpret_cast<const unsigned char*>(bytes.data());
        if (bytes.starts_with("glTF")
                ? parser.LoadBinaryFromMemory(&model, &error, &warning, binary, size, folder)
                : parser.LoadASCIIFromString(&model, &error, &warning, bytes.data(), size, folder))
            return std::nullopt;
    } catch (const std::exception& exception) {
        error = exception.what();
    }
    return std::string(Trimmed(error));
}

} // namespace

File::File(const ResourceFile& file) : m_Source(file) {
    if (const std::optional<std::string> problem = Parse(file, m_Model))
        Fail("not a sound glTF file: " + *problem);
    // Only required extensions matter here; a file that merely uses one can be read without it.
    for (const std::string& extension : m_Model.extensionsRequired)
        if (extension.ends_with("_compression"))
            Fail("export the model without " + extension);
}

// `fill` supplies the components that the accessor lacks: a three-part accessor with a fill of (0,
// 0, 0, 1) gives vectors whose w is 1.
std::vector<Vec4> File::Vectors(int accessor, Vec4 fill) const {
    const auto [width, values] = Read(accessor, 1, 4);
    std::vector<Vec4> vectors(values.size() / width, fill);
    for (std::size_t i = 0; i < values.size(); ++i)
        vectors[i / width][static_cast<int>(i % width)] = static_cast<float>(values[i]);
    return vectors;
}

std::vector<Vec4> File::FiniteVectors(int accessor) const {
    std::vector<Vec4> vectors = Vectors(accessor);
    // One sum tests all four components, since NaN and infinity carry through it. It also refuses
    // finite values whose square overflows a float, such as 1e20.
    if (!std::ranges::all_of(vectors, [](Vec4 v) { return std::isfinite(glm::dot(v, v)); }))
        Fail(fmt::format("accessor {} holds a number that is not finite", accessor));
    return vectors;
}

std::vector<Mat4> File::Matrices(int accessor) const {
    const auto [width, values] = Read(accessor, 16, 16);
    std::vector<Mat4> matrices(values.size() / width);
    // Both glTF and glm store columns first: value 22 goes to matrix 1, column 1, row 2.
    for (std::size_t i = 0; i < values.size(); ++i)
        matrices[i / width][static_cast<int>(i / 4 % 4)][static_cast<int>(i % 4)] = static_cast<float>(values[i]);
    return matrices;
}

std::vector<std::uint32_t> File::Indices(int accessor) const {
    std::vector<std::uint32_t> indices;
    for (const double value : Read(accessor, 1, 1).values) {
        // Written as a negated range so that NaN, which fails both comparisons, is refused too.
        // The limit is the general one for accessors, not the vertex count of a particular mesh.
        if (!(value >= 0 && value < MostElements))
            Fail(fmt::format("accessor {} holds an impossible index", accessor));
        indices.push_back(static_cast<std::uint32_t>(value));
    }
    return indices;
}

std::string File::ImageBytes(int index) const {
    const tinygltf::Image& image = At(m_Model.images, index, "image");
    // A picture in a buffer gets its bounds checked now, by ViewBytes.
    const std::span<const unsigned char> bytes = image.bufferView < 0 ? image.image : ViewBytes(image.bufferView);
    return {bytes.begin(), bytes.end()};
}

File::Numbers File::Read(int index, std::size_t leastWidth, std::size_t mostWidth) const {
    const tinygltf::Accessor& accessor = At(m_Model.accessors, index, "accessor");
    // An unknown type gives -1, which the cast turns into a huge width that the next check
    // refuses.
    const auto width = static_cast<std::size_t>(tinygltf::GetNumComponentsInType(accessor.type));
    if (width < leastWidth || width > mostWidth || accessor.count > MostElements)
        Fail(fmt::format("accessor {} has the wrong type or size for its use", index));
    const auto readValues = [&](int view, std::size_t offset, std::size_t count) {
        return ReadView(view, offset, count, width, accessor.componentType, accessor.normalized);
    };
    // An accessor without a view starts as all zeros, which sparse changes may then overwrite.
    std::vector<double> values = accessor.bufferView < 0
                                     ? std::vector<double>(accessor.count * width)
                                     : readValues(accessor.bufferView, accessor.byteOffset, accessor.count);

    if (const auto& sparse = accessor.sparse; sparse.isSparse) {
        const auto places = ReadView(sparse.indices.bufferView, sparse.indices.byteOffset, sparse.count, 1,
                                     sparse.indices.componentType, false);
        const auto changes = readValues(sparse.values.bufferView, sparse.values.byteOffset, sparse.count);
        for (std::size_t i = 0; i < places.size(); ++i) {
            // Must come before the cast and the copy, which would otherwise write outside
            // `values`.
            if (!(places[i] >= 0 && places[i] < static_cast<double>(accessor.count)))
                Fail(fmt::format("accessor {} changes an element that it lacks", index));
            // Replaces a whole element: place 5 at width 3 overwrites values 15 to 17.
            std::copy_n(&changes[i * width], width, &values[static_cast<std::size_t>(places[i]) * width]);
        }
    }
    return {width, std::move(values)};
}

std::vector<double> File::ReadView(int view, std::size_t offset, std::size_t count, std::size_t width, int code,
                                   bool normalized) const {
    const std::span<const unsigned char> bytes = ViewBytes(view);
    const auto type = std::ranges::find(NumberTypes, code, &NumberType::code);
    if (type == NumberTypes.end())
        Fail(fmt::format("there is no component type {}", code));
    const std::size_t size = width * type->size;
    // A stride of 0 means that the elements are packed tightly, so the element's own size is used.
    const std::size_t stride = std::max(m_Model.bufferViews[view].byteStride, size);
    // Taking the smaller value keeps the unsigned subtraction from wrapping when the offset lies
    // past the end.
    const std::size_t room = bytes.size() - std::min(offset, bytes.size());
    // The last element needs its own size but not a full stride. With 44 bytes of room, size 12
    // and stride 16, (44 - 12) / 16 is 2, so three elements fit. Dividing avoids the overflow that
    // count times stride could cause.
    if (count > 0 && (room < size || count - 1 > (room - size) / stride))
        Fail(fmt::format("an accessor reaches beyond buffer view {}", view));

    std::vector<double> values(count * width);
    // For three floats at stride 16, value 4 is element 1, component 1, and lies 16 + 4 = 20 bytes
    // past the offset.
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = type->read(&bytes[offset + i / width * stride + i % width * type->size], normalized);
    return values;
}

// The span points into m_Model, so it must not outlive this File.
std::span<const unsigned char> File::ViewBytes(int index) const {
    const tinygltf::BufferView& view = At(m_Model.bufferViews, index, "buffer view");
    const std::span<const unsigned char> buffer = At(m_Model.buffers, view.buffer, "buffer").data;
    // The offset is tested first so that the subtraction cannot wrap.
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset)
        Fail(fmt::format("buffer view {} reaches beyond its buffer", index));
    return buffer.subspan(view.byteOffset, view.byteLength);
}

} // namespace Engine::Gltf
