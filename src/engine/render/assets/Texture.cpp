/*
 * Learns a picture's size when it is loaded and leaves the decoding to Decode, which produces a
 * new bitmap on each call. The source kind, settled when the texture is made, decides where Decode
 * gets its pixels: from memory, from patches, from a file or its bytes, or from nowhere for a
 * camera's target, which comes out clear. Write either changes the held pixels or queues a patch,
 * and records the area in m_Changes both ways.
 */
#include "engine/render/assets/Texture.h"

#include "engine/base/Failure.h"
#include "engine/base/Text.h"
#include "engine/storage/Files.h"

#include <charconv>

namespace Engine {
namespace {

constexpr int LargestSide = 8192;
// A PNG starts with an 8 byte signature, then the first chunk's length and type, 4 bytes each,
// then the width at 16 and the height at 20.
constexpr std::size_t PngHeaderLength = 24;

bool IsUsable(glm::ivec2 size) { return size.x > 0 && size.y > 0 && size.x <= LargestSide && size.y <= LargestSide; }

/// Zero when the bytes do not start a PNG file.
glm::ivec2 PngSize(std::string_view bytes) {
    if (bytes.size() < PngHeaderLength || !bytes.starts_with("\x89PNG"))
        return {0, 0};
    // PNG numbers have their highest byte first: 0 0 1 0 is 256. One too large for an int turns
    // negative, which IsUsable refuses.
    const auto numberAt = [bytes](std::size_t offset) {
        std::uint32_t number = 0;
        for (const char byte : bytes.substr(offset, 4))
            number = number << 8 | static_cast<std::uint8_t>(byte);
        return static_cast<int>(number);
    };
    return {numberAt(16), numberAt(20)};
}

/// The numbers in one attribute of a tag.
std::vector<float> AttributeNumbers(std::string_view tag, std::string_view name) {
    std::vector<float> numbers;
    std::size_t at = tag.find(name);
    // A name counts only after white space, so "stroke-width" is not taken for "width". The tag is
    // empty or starts with "<svg", so there is a character before any match.
    while (at != std::string_view::npos && tag[at - 1] > ' ')
        at = tag.find(name, at + 1);
    if (at == std::string_view::npos || (at = tag.find_first_of("\"'", at)) == std::string_view::npos)
        return numbers;
    std::string_view rest = tag.substr(at + 1);
    const std::string_view value = TakeUntil(rest, tag[at]);
    // Characters that start no number are stepped over one by one, so "24px" gives 24 and "0 0 24
    // 16" gives four numbers. After a number, the loop's own step lands on the first character
    // behind it.
    for (const char *next = value.data(), *end = next + value.size(); next < end; ++next) {
        float number = 0;
        if (const auto [stop, error] = std::from_chars(next, end, number); error == std::errc()) {
            numbers.push_back(number);
            next = stop - 1;
        }
    }
    return numbers;
}

glm::ivec2 SvgSize(std::string_view text) {
    // Without an "<svg" the whole text is dropped, the tag is empty and the size comes out as
    // zero.
    text.remove_prefix(std::min(text.find("<svg"), text.size()));
    const std::string_view tag = TakeUntil(text, '>');
    // A size that is no number is no size; any other outside the bounds is clamped to just outside them.
    const auto whole = [](Vec2 size) {
        // A width of 1e20 does not fit an int, so it becomes 8193 before the conversion, and
        // IsUsable refuses that.
        return glm::any(glm::isnan(size)) ? glm::ivec2(0)
                                          : glm::ivec2(glm::clamp(glm::round(size), 0.0f, LargestSide + 1.0f));
    };
    const std::vector<float> width = AttributeNumbers(tag, "width"), height = AttributeNumbers(tag, "height");
    if (!width.empty() && !height.empty())
        return whole({width[0], height[0]});
    // The view box stands in when either measure is missing; its last two numbers are the width
    // and height.
    const std::vector<float> box = AttributeNumbers(tag, "viewBox");
    return box.size() == 4 ? whole({box[2], box[3]}) : glm::ivec2(0);
}

std::string ReadPngHeader(const ResourceFile& file) { return ReadFileStart(file.file, PngHeaderLength); }

// The patch must lie wholly inside the picture. It goes row by row, as the two may differ in
// width.
void CopyInto(Bitmap& picture, glm::ivec2 corner, const Bitmap& patch) {
    for (int y = 0; y < patch.size.y; ++y)
        std::copy_n(patch.pixels.begin() + std::ptrdiff_t{y} * patch.size.x, patch.size.x,
                    &picture.At(corner.x, corner.y + y));
}

} // namespace

Asset<Texture> Texture::Load(const ResourceFile& file) {
    const bool isSvg = Lowered(file.file.extension().string()) == ".svg";
    const glm::ivec2 size = isSvg ? SvgSize(file.ReadAll()) : PngSize(ReadPngHeader(file));
    if (!IsUsable(size))
        file.Fail(fmt::format("the picture is damaged, or states no size from 1 to {} pixels", LargestSide));
    // The bitmap carries a size but no pixels. The constructor marks the source as Pixels, so it
    // must be changed below for Decode to read the file.
    const auto texture = std::make_shared<Texture>(file.Name(), Bitmap{size, {}});
    texture->m_Source = isSvg ? Source::Svg : Source::File;
    texture->m_File = file;
    return texture;
}

Asset<Texture> Texture::FromFileBytes(std::string name, std::string bytes) {
    const auto texture = std::make_shared<Texture>(std::move(name), Bitmap{PngSize(bytes), {}});
    texture->m_Source = Source::File;
    texture->m_FileBytes = std::move(bytes);
    // A JPEG has no PNG header and so no size yet. It is decoded once here to learn it, which
    // throws a Failure if the bytes are damaged, and the pixels are not kept.
    if (!IsUsable(texture->m_Size))
        texture->m_Size = texture->Decode().size;
    return texture;
}

// The size is read by the delegated constructor, before the body moves the bitmap away.
Texture::Texture(std::string name, Bitmap pixels) : Texture(std::move(name), pixels.size, Source::Pixels) {
    m_Pixels = std::move(pixels);
}

std::shared_ptr<Texture> Texture::Patched(std::string name, glm::ivec2 size) {
    // The constructor is protected, so std::make_shared cannot call it.
    return std::shared_ptr<Texture>(new Texture(std::move(name), size, Source::Patches));
}

Texture::Texture(std::string name, glm::ivec2 size, Source source)
    : m_Name(std::move(name)), m_Size(size), m_Source(source) {}

Texture::~Texture() = default;

bool Texture::HasLostPatches() const {
    // A copy that belongs to another context counts as none.
    return m_DroppedPatches && (!m_Gpu.copy || m_Gpu.context != GlContext::Current());
}

// Encoded bytes kept from FromFileBytes are not counted.
std::size_t Texture::HeldPixels() const {
    std::size_t held = m_Pixels.pixels.size();
    for (const auto& [corner, patch] : m_Patches)
        held += patch.pixels.size();
    return held;
}

void Texture::Write(glm::ivec2 corner, const Bitmap& patch) {
    const glm::ivec2 end = corner + patch.size;
    const bool patched = m_Source == Source::Patches;
    // A patched texture has no bitmap of its own, so its stated size sets the limits.
    const glm::ivec2 bounds = patched ? m_Size : m_Pixels.size;
    if (corner.x < 0 || corner.y < 0 || end.x > bounds.x || end.y > bounds.y)
        Log::Bug("A patch was written outside its texture");
    if (patch.pixels.empty())
        return;
    if (patched) {
        // Patches stay in the order of writing, so where two overlap, the later one wins in
        // Decode.
        m_Patches.emplace_back(corner, patch);
        m_Changes.Add({corner, end});
        return;
    }
    CopyInto(m_Pixels, corner, patch);
    m_Changes.Add({corner, end});
}

void Texture::ForgetPatches() {
    if (m_Source != Source::Patches)
        return;
    // Both go together, or m_Changes would still name areas whose pixels are gone.
    m_Patches.clear();
    m_Changes.Clear();
}

Bitmap Texture::Decode(float density) const {
    std::optional<Bitmap> bitmap;
    switch (m_Source) {
    case Source::Pixels: return m_Pixels;
    case Source::Patches: {
        // Only what it still keeps: the rest is clear.
        Bitmap picture = Bitmap::Filled(m_Size, Rgba::From(Color::Clear()));
        for (const auto& [corner, patch] : m_Patches)
            CopyInto(picture, corner, patch);
        return picture;
    }
    case Source::Camera: return Bitmap::Filled(m_Size, Rgba::From(Color::Clear()));
    // Density matters to an SVG alone: one of 24 by 16 at 1.5 is drawn at 36 by 24.
    case Source::Svg: bitmap = Bitmap::FromSvg(m_File.ReadAll(), glm::round(Vec2(m_Size) * density)); break;
    // An empty path marks a texture made from bytes in memory; the error below then gives its name
    // instead of a path.
    case Source::File: bitmap = Bitmap::Decode(m_File.file.empty() ? m_FileBytes : m_File.ReadAll()); break;
    }
    if (!bitmap)
        throw Failure(fmt::format("{}: the picture is damaged. Build or install the game again.",
                                  m_File.file.empty() ? m_Name : m_File.file.string()));
    return std::move(*bitmap);
}

} // namespace Engine
