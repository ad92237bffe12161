/*
 * Builds a glTF document in memory from a model and returns it as binary text. Write adds joints,
 * material, mesh and clips in that order, and AddAccessor appends their data to one shared buffer
 * and returns the index by which the document refers to it. Positions, normals and turns pass
 * through Converted, and triangles are rewound to match the mirrored space. Clips become
 * animations whose channels share their time accessors through m_Times.
 */
#include "bake/model/GltfWriter.h"

#include <glm/gtc/color_space.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace Bake {
namespace {
using Extras = tinygltf::Value;

glm::vec3 Converted(glm::vec3 vector) { return {-vector.x, vector.y, vector.z}; }
// Mirroring x keeps a turn about the x axis and reverses those about y and z. Normalizing keeps
// each component within -1 to 1, which the packed format relies on.
glm::vec4 Converted(glm::quat turn) { return glm::normalize(glm::vec4(turn.x, -turn.y, -turn.z, turn.w)); }

// How the items of an accessor are laid out. A target of 0 leaves the buffer view without one, as
// for animation data.
struct Format {
    int component;
    int type;
    bool normalized = false;
    int target = 0;
};

constexpr int Float = TINYGLTF_COMPONENT_TYPE_FLOAT;
constexpr int Byte = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
constexpr int Short = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
/// Turns are most of a character's file, so they are stored in half the space.
constexpr Format PackedTurn{TINYGLTF_COMPONENT_TYPE_SHORT, TINYGLTF_TYPE_VEC4, true};

// Whole numbers are written as integers, so 3.0 becomes 3 while 2.5 stays a double. An event
// without an argument gets no such entry.
Extras EventsOf(const Clip& clip) {
    Extras::Array events;
    for (const auto& [time, call, argument] : clip.events) {
        Extras::Object event{{"time", Extras(static_cast<double>(time))}, {"call", Extras(call)}};
        if (argument && argument->IsText())
            event["argument"] = Extras(argument->Text());
        else if (argument && argument->Number() == std::round(argument->Number()))
            event["argument"] = Extras(argument->As<int>());
        else if (argument)
            event["argument"] = Extras(static_cast<double>(argument->Number()));
        events.emplace_back(std::move(event));
    }
    return Extras(events);
}

class GltfWriter {
public:
    // Buffer 0 and scene 0 exist from the start, because the other methods index them directly.
    explicit GltfWriter(const Model& model) : m_Model(model) {
        m_File.asset.generator = "quoril-bake";
        m_File.buffers.emplace_back();
        m_File.scenes.emplace_back();
        m_File.defaultScene = 0;
    }

    // Joints go first so that their nodes take the lowest indices, and the mesh follows because it
    // checks whether there is a skin. Clips come last and point at the joint nodes.
    std::string Write() {
        AddJoints();
        AddMaterial();
        AddMesh();
        for (const Clip& clip : m_Model.clips)
            AddClip(clip);
        std::ostringstream stream;
        // The two flags turn off pretty printing and choose the binary form.
        if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&m_File, stream, false, true))
            throw std::runtime_error("cannot write " + m_Model.name);
        return stream.str();
    }

private:
    template <class T>
    int AddAccessor(const std::vector<T>& items, Format format) {
        std::vector<unsigned char>& data = m_File.buffers[0].data;
        // Pads to a multiple of four, as glTF wants its data aligned: a buffer of 10 bytes grows
        // to 12 before the new view begins.
        data.resize((data.size() + 3) / 4 * 4);
        tinygltf::BufferView& view = m_File.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = items.size() * sizeof(T);
        view.target = format.target;
        const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
        data.insert(data.end(), bytes, bytes + view.byteLength);

        tinygltf::Accessor& accessor = m_File.accessors.emplace_back();
        accessor.bufferView = static_cast<int>(m_File.bufferViews.size()) - 1;
        accessor.componentType = format.component;
        accessor.type = format.type;
        accessor.normalized = format.normalized;
        accessor.count = items.size();
        // This is the accessor's index too: views and accessors are added in pairs and nowhere
        // else, so their indices agree.
        return accessor.bufferView;
    }

    // Makes one value per vertex, in vertex order, so that the attributes line up with each other
    // and with the indices. The element type is whatever valueOf returns, and must match the
    // format.
    int AddAttribute(Format format, auto valueOf) {
        std::vector<decltype(valueOf(Vertex{}))> values;
        std::ranges::transform(m_Model.mesh.vertices, std::back_inserter(values), valueOf);
        format.target = TINYGLTF_TARGET_ARRAY_BUFFER;
        return AddAccessor(values, format);
    }

    template <class Index>
    int AddIndices(int component) {
        std::vector<Index> indices;
        for (const glm::uvec3& triangle : m_Model.mesh.triangles)
            for (const unsigned corner : {triangle.x, triangle.z, triangle.y})
                indices.push_back(static_cast<Index>(corner));
        return AddAccessor(indices, {component, TINYGLTF_TYPE_SCALAR, false, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER});
    }

    /// Joints are the first nodes, so a joint's index is its node's.
    void AddJoints() {
        const auto& joints = m_Model.skeleton.Joints();
        if (joints.empty())
            return;
        const Clip::Frame rest = m_Model.skeleton.Rest();
        tinygltf::Skin& skin = m_File.skins.emplace_back();
        std::vector<glm::mat4> inverseBinds;
        // A parent must come before its children, since its node has to exist when a child is
        // added to it. Joint 0 is the root and hangs from the scene instead.
        for (int index = 0; index < std::ssize(joints); ++index) {
            tinygltf::Node& node = m_File.nodes.emplace_back();
            const glm::vec3 position = Converted(rest[index].position);
            node.name = joints[index].name;
            node.translation = {position.x, position.y, position.z};
            (index == 0 ? m_File.scenes[0].nodes : m_File.nodes[joints[index].parent].children).push_back(index);
            skin.joints.push_back(index);
            // The nodes get no turn here, so undoing the bind pose takes just a shift back by the
            // joint's place in the model.
            inverseBinds.push_back(glm::translate(glm::mat4(1), -Converted(joints[index].position)));
        }
        skin.inverseBindMatrices = AddAccessor(inverseBinds, {Float, TINYGLTF_TYPE_MAT4});
    }

    void AddMaterial() {
        tinygltf::Material& material = m_File.materials.emplace_back();
        material.name = "Painted";
        material.pbrMetallicRoughness.metallicFactor = 0;
        if (m_Model.translucent) {
            material.alphaMode = "BLEND";
            // The name is needed twice, in the list of used extensions and as the key on the
            // material; emplace_back returns the string to use for both.
            material.extensions[m_File.extensionsUsed.emplace_back("KHR_materials_unlit")] = Extras(Extras::Object{});
        } else {
            // Tells the reader that the vertex alpha is not opacity but 1 - glow, as AddAttributes
            // writes it.
            material.extras = Extras(Extras::Object{{"glowInAlpha", Extras(true)}});
        }
    }

    void AddMesh() {
        tinygltf::Node& node = m_File.nodes.emplace_back();
        // A model named "props/torch" gets a node named "torchMesh".
        node.name = std::filesystem::path(m_Model.name).filename().string() + "Mesh";
        node.mesh = 0;
        node.skin = m_File.skins.empty() ? -1 : 0;
        m_File.scenes[0].nodes.push_back(static_cast<int>(m_File.nodes.size()) - 1);

        tinygltf::Primitive& primitive = m_File.meshes.emplace_back().primitives.emplace_back();
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = 0;
        primitive.attributes = AddAttributes();
        // Below 65535 vertices the indices fit in 16 bits and stay clear of 65535, which glTF does
        // not allow as an index.
        primitive.indices = m_Model.mesh.vertices.size() < 0xffff
                                ? AddIndices<std::uint16_t>(Short)
                                : AddIndices<std::uint32_t>(TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    }

    std::map<std::string, int> AddAttributes() {
        std::map<std::string, int> attributes;
        attributes["POSITION"] =
            AddAttribute({Float, TINYGLTF_TYPE_VEC3}, [](const Vertex& v) { return Converted(v.position); });
        // glTF requires bounds for positions. Negating x also swaps its ends: -1 to 3 becomes -3
        // to 1. This has to follow the position attribute at once, as it writes to the last
        // accessor.
        const auto [min, max] = m_Model.mesh.Measure();
        m_File.accessors.back().minValues = {-max.x, min.y, min.z};
        m_File.accessors.back().maxValues = {-min.x, max.y, max.z};

        if (!m_Model.faceted)
            attributes["NORMAL"] =
                AddAttribute({Float, TINYGLTF_TYPE_VEC3}, [](const Vertex& v) { return Converted(v.normal); });
        // glTF vertex colours are linear, so the colour is converted while the alpha passes
        // unchanged. In an opaque model a glow of 0.25 gives an alpha of 0.75, stored as 49151.
        attributes["COLOR_0"] = AddAttribute({Short, TINYGLTF_TYPE_VEC4, true}, [&](const Vertex& v) {
            const glm::vec4 color(glm::vec3(v.color), m_Model.translucent ? v.color.a : 1 - v.glow);
            return glm::u16vec4(glm::round(glm::convertSRGBToLinear(glm::clamp(color, 0.0f, 1.0f)) * 65535.0f));
        });
        if (m_File.skins.empty())
            return attributes;
        // A vertex follows at most two joints, so the other two slots stay 0. Indices are stored
        // as bytes, which reach up to 255.
        attributes["JOINTS_0"] =
            AddAttribute({Byte, TINYGLTF_TYPE_VEC4}, [](const Vertex& v) { return glm::u8vec4(v.joints, 0, 0); });
        attributes["WEIGHTS_0"] = AddAttribute({Byte, TINYGLTF_TYPE_VEC4, true}, [](const Vertex& v) {
            // The first weight is what the second leaves, so that the bytes always add up to 255
            // after rounding: 0.2 gives 204 and 51.
            const long second = std::lround(v.secondWeight * 255);
            return glm::u8vec4(255 - second, second, 0, 0);
        });
        return attributes;
    }

    // Channels with the same length and count share one accessor. The count must be at least 2,
    // because the step divides by count - 1; a length of 1 with 5 keys gives 0, 0.25, 0.5, 0.75
    // and 1.
    int AddTimes(float length, std::size_t count) {
        const auto [entry, isNew] = m_Times.try_emplace({length, count});
        if (isNew) {
            std::vector<float> times;
            for (std::size_t index = 0; index < count; ++index)
                times.push_back(length * (static_cast<float>(index) / (count - 1)));
            entry->second = AddAccessor(times, {Float, TINYGLTF_TYPE_SCALAR});
            m_File.accessors.back().minValues = {0};
            m_File.accessors.back().maxValues = {length};
        }
        return entry->second;
    }

    /// Every clip sets whatever any clip moves, so that no pose lingers from the clip before.
    template <class T>
    bool IsEverMoved(int joint, T JointTransform::*member) const {
        // The rest pose is what a node shows without a channel, so a joint that stays within the
        // tolerance of it in all clips needs none.
        const T rest = m_Model.skeleton.Rest()[joint].*member;
        return std::ranges::any_of(m_Model.clips, [&](const Clip& clip) {
            return std::ranges::any_of(clip.frames, [&](const Clip::Frame& frame) {
                return glm::length(frame[joint].*member - rest) > 1e-5f;
            });
        });
    }

    template <class T>
    void AddChannel(const Clip& clip, int joint, const char* path, std::vector<T> values) {
        // A value that never changes needs just a key at the start and one at the end. Expects at
        // least one value, and an animation already opened by AddClip.
        if (std::ranges::count(values, values[0]) == std::ssize(values))
            values.resize(2);
        tinygltf::Animation& animation = m_File.animations.back();
        tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
        channel.sampler = static_cast<int>(animation.samplers.size());
        channel.target_node = joint;
        channel.target_path = path;
        tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
        sampler.input = AddTimes(clip.length, values.size());
        // Only turns have four components, so the length of the type picks the packed format.
        sampler.output = AddAccessor(values, T::length() == 4 ? PackedTurn : Format{Float, TINYGLTF_TYPE_VEC3});
    }

    void AddClip(const Clip& clip) {
        tinygltf::Animation& animation = m_File.animations.emplace_back();
        animation.name = clip.name;
        Extras::Object extras{{"loop", Extras(clip.loop)}};
        if (!clip.events.empty())
            extras["events"] = EventsOf(clip);
        animation.extras = Extras(extras);

        for (int joint = 0; joint < std::ssize(m_Model.skeleton.Joints()); ++joint) {
            std::vector<glm::vec3> positions, scales;
            std::vector<glm::i16vec4> turns;
            for (const Clip::Frame& frame : clip.frames) {
                positions.push_back(Converted(frame[joint].position));
                // Scale is not converted, since mirroring an axis leaves the stretch along it the
                // same.
                scales.push_back(frame[joint].scale);
                const glm::vec4 turn = Converted(frame[joint].rotation);
                // A quaternion and its negative are the same turn. Taking the one nearer to the
                // last key keeps interpolation between them on the short way round.
                const bool negate = !turns.empty() && glm::dot(turn, glm::vec4(turns.back())) < 0;
                // Maps -1 to 1 onto signed 16-bit integers; 0.7071 becomes 23170.
                turns.emplace_back(glm::round((negate ? -turn : turn) * 32767.0f));
            }
            if (IsEverMoved(joint, &JointTransform::position))
                AddChannel(clip, joint, "translation", positions);
            // The root's channel gives even a still clip its length.
            if (joint == 0 || IsEverMoved(joint, &JointTransform::rotation))
                AddChannel(clip, joint, "rotation", turns);
            if (IsEverMoved(joint, &JointTransform::scale))
                AddChannel(clip, joint, "scale", scales);
        }
    }

    const Model& m_Model;
    tinygltf::Model m_File;
    std::map<std::pair<float, std::size_t>, int> m_Times;
};

} // namespace

std::string ToGlb(const Model& model) { return GltfWriter(model).Write(); }

} // namespace Bake
