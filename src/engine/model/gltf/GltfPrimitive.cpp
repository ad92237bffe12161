/*
 * Reads the attributes of a single glTF primitive into a mesh, bringing lists, strips and fans
 * down to plain triangles. Vertices come first, because their number sizes and checks everything
 * after them; then follow bindings, triangles, the turn that mirroring calls for and, where the
 * file has no normals, flat ones. Damaged positions, indices or bindings throw, while other broken
 * attribute values fall back to a default.
 */
#include "engine/model/gltf/GltfPrimitive.h"

#include <algorithm>
#include <numeric>

namespace Engine::Gltf {
namespace {

/// A vertex names its joints in 16 bits.
constexpr float MostBoundJoints = std::numeric_limits<decltype(Mesh::Binding::joints)::value_type>::max() + 1.0f;

// Good for one Read, which moves the mesh out.
class PrimitiveReader {
public:
    PrimitiveReader(const File& file, const tinygltf::Primitive& primitive) : m_File(file), m_Primitive(primitive) {}

    Mesh Read(std::size_t boneCount) {
        if (!Has("POSITION") || m_Primitive.mode < TINYGLTF_MODE_TRIANGLES)
            return {};
        ReadVertices();
        if (boneCount > 0)
            ReadBindings(boneCount);
        ReadTriangles();
        // Mirroring has turned every triangle over.
        TurnOver(m_Mesh.indices);
        // This follows the turn, so that the normals are calculated from the final order of the
        // corners.
        if (!Has("NORMAL"))
            MakeFlat();
        return std::move(m_Mesh);
    }

private:
    bool Has(const std::string& name) const { return m_Primitive.attributes.contains(name); }

    std::vector<Vec4> Attribute(const std::string& name, Vec4 fill) const {
        if (!Has(name))
            return std::vector(m_Mesh.vertices.size(), fill);
        std::vector<Vec4> values = m_File.Vectors(m_Primitive.attributes.at(name), fill);
        if (values.size() != m_Mesh.vertices.size())
            m_File.Fail(fmt::format("a mesh's {} does not match its positions in number", name));
        // One bad component replaces the whole value. So does a number whose square overflows a
        // float, such as 1e20.
        for (Vec4& value : values)
            if (!std::isfinite(glm::dot(value, value)))
                value = fill;
        return values;
    }

    void ReadVertices() {
        const std::vector<Vec4> positions = m_File.FiniteVectors(m_Primitive.attributes.at("POSITION"));
        // Attribute compares with this size and fills up to it, so it must be set before the calls
        // below.
        m_Mesh.vertices.resize(positions.size());
        const std::vector<Vec4> normals = Attribute("NORMAL", Vec4(Axis::Up, 0));
        const std::vector<Vec4> colors = Attribute("COLOR_0", Vec4(1));
        const std::vector<Vec4> uvs = Attribute("TEXCOORD_0", Vec4(0));
        for (std::size_t i = 0; i < positions.size(); ++i)
            m_Mesh.vertices[i] = {positions[i] * MirrorPoint, normals[i] * MirrorPoint, Rgba::FromLinear(colors[i]),
                                  uvs[i]};
    }

    void ReadBindings(std::size_t boneCount) {
        const std::vector<Vec4> joints = Attribute("JOINTS_0", Vec4(0));
        const std::vector<Vec4> weights = Attribute("WEIGHTS_0", Vec4(0));
        m_Mesh.bindings.resize(joints.size());
        for (std::size_t i = 0; i < joints.size(); ++i) {
            Mesh::Binding& binding = m_Mesh.bindings[i];
            // Negative weights count as zero and the rest are scaled to a sum of 1: (2, 1, 1, -1)
            // becomes (0.5, 0.25, 0.25, 0). If nothing is left, the binding keeps its default
            // weights.
            const Vec4 shares = glm::max(weights[i], 0.0f);
            if (const float sum = glm::dot(shares, Vec4(1)); sum > 0)
                binding.weights = shares / sum;
            for (int k = 0; k < 4; ++k) {
                // A slot without weight is set to joint 0, so that a stray number in it does not
                // reject the file.
                const float joint = shares[k] > 0 ? joints[i][k] : 0;
                if (joint < 0 || joint >= static_cast<float>(boneCount))
                    m_File.Fail("a vertex is bound to a joint that its skin lacks");
                if (joint >= MostBoundJoints)
                    m_File.Fail(fmt::format("a vertex is bound to joint {}, beyond the {} that a mesh can name", joint,
                                            MostBoundJoints));
                // Both limits are checked while the value is still a float, since converting one
                // out of range is undefined. Joint 65535 is the highest that passes.
                binding.joints[k] = static_cast<std::uint16_t>(joint);
            }
        }
    }

    std::vector<std::uint32_t> ReadCorners() const {
        // Without indices the vertices are used in the order they are stored.
        if (m_Primitive.indices < 0) {
            std::vector<std::uint32_t> all(m_Mesh.vertices.size());
            std::iota(all.begin(), all.end(), 0);
            return all;
        }
        std::vector<std::uint32_t> corners = m_File.Indices(m_Primitive.indices);
        if (std::ranges::any_of(corners, [this](std::uint32_t corner) { return corner >= m_Mesh.vertices.size(); }))
            m_File.Fail("a triangle uses a vertex that its mesh lacks");
        return corners;
    }

    void ReadTriangles() {
        const std::vector<std::uint32_t> corners = ReadCorners();
        const auto add = [&](std::size_t a, std::size_t b, std::size_t c) {
            m_Mesh.indices.insert(m_Mesh.indices.end(), {corners[a], corners[b], corners[c]});
        };
        // Adding 2 to `i`, rather than subtracting it from the size, keeps lists of fewer than two
        // corners from wrapping around. Corners left over at the end are dropped: a list of 7
        // gives two triangles.
        for (std::size_t i = 0; i + 2 < corners.size(); ++i) {
            // Every other triangle of a strip runs backwards, so odd ones swap their last two
            // corners: `i` = 0 gives 0, 1, 2 and `i` = 1 gives 1, 3, 2.
            if (m_Primitive.mode == TINYGLTF_MODE_TRIANGLE_STRIP)
                add(i, i + 1 + i % 2, i + 2 - i % 2);
            else if (m_Primitive.mode == TINYGLTF_MODE_TRIANGLE_FAN)
                add(0, i + 1, i + 2);
            else if (i % 3 == 0)
                add(i, i + 1, i + 2);
        }
    }

    /// Gives every triangle corners of its own, and so its own normal.
    void MakeFlat() {
        // A square of 4 vertices and 6 indices ends up with 6 vertices, indexed 0 to 5. Bindings
        // are copied along to stay parallel to the vertices.
        const Mesh shared = std::exchange(m_Mesh, {});
        for (const std::uint32_t index : shared.indices) {
            m_Mesh.indices.push_back(static_cast<std::uint32_t>(m_Mesh.vertices.size()));
            m_Mesh.vertices.push_back(shared.vertices[index]);
            if (!shared.bindings.empty())
                m_Mesh.bindings.push_back(shared.bindings[index]);
        }
        m_Mesh.RecalculateNormals();
    }

    const File& m_File;
    const tinygltf::Primitive& m_Primitive;
    Mesh m_Mesh;
};

} // namespace

Mesh ReadPrimitive(const File& file, const tinygltf::Primitive& primitive, std::size_t boneCount) {
    return PrimitiveReader(file, primitive).Read(boneCount);
}

// The first corner stays and the other two trade places, so (0, 1, 2) becomes (0, 2, 1). A second
// call restores the order.
void TurnOver(std::vector<std::uint32_t>& indices) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        std::swap(indices[i + 1], indices[i + 2]);
}

} // namespace Engine::Gltf
