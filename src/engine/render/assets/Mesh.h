/// Triangles to draw. The front of a triangle is the side from which its corners run clockwise.
#pragma once

#include "engine/content/Resources.h"
#include "engine/render/Bounds.h"
#include "engine/render/assets/Bitmap.h"
#include "engine/render/gpu/GpuCopy.h"

namespace Engine {

/// Fill in the members, then call Changed. A copy of a mesh can be changed freely.
class Mesh {
public:
    struct Vertex {
        Vec3 position;
        Vec3 normal = Axis::Up;
        Rgba color;
        Vec2 uv;
    };

    /// The joints that move a vertex, with weights that add up to 1.
    struct Binding {
        std::array<std::uint16_t, 4> joints{};
        Vec4 weights{1, 0, 0, 0};
    };

    /// The run of indices that one material draws.
    struct Part {
        std::uint32_t first = 0, count = 0;
    };

    std::vector<Vertex> vertices;
    /// One for each vertex, or none for a mesh that is not skinned.
    std::vector<Binding> bindings;
    std::vector<std::uint32_t> indices;
    /// None when all indices are one part.
    std::vector<Part> parts;

    /// Works out the bounds, and has the mesh sent to the graphics card anew.
    void Changed();
    /// Points each vertex's normal along the triangles that share it.
    void RecalculateNormals();
    /// Adds triangles of another mesh, moved by `matrix`, to the vertices and indices.
    void Append(const Mesh& other, std::span<const std::uint32_t> triangles, const Mat4& matrix);
    /// How many vertices Append adds for these triangles: each corner that they name, once.
    static std::size_t CornerCount(std::span<const std::uint32_t> triangles);

    /// Lets the vertices and indices go if the present context's graphics card holds them, keeping the bounds and
    /// parts, and tells whether it did. Such a mesh can be drawn in that context alone.
    bool LetGoOnceSent();
    /// Whether it let its vertices and indices go, and the present context has no copy of them.
    bool IsLost() const;

    const Bounds& GetBounds() const { return m_Bounds; }
    std::size_t PartCount() const { return parts.empty() ? 1 : parts.size(); }
    Part GetPart(std::size_t index) const {
        return parts.empty() ? Part{0, static_cast<std::uint32_t>(indices.size())} : parts[index];
    }
    std::span<const std::uint32_t> IndicesOf(Part part) const {
        return std::span(indices).subspan(part.first, part.count);
    }

private:
    friend class GpuMesh;

    Bounds m_Bounds;
    unsigned m_Revision = 0;
    bool m_LetGo = false;
    GpuSlot m_Gpu;
};

/// The name of a shape, an object that gives a shape's measures (see Shapes.h), or the path of a model.
template <>
struct Codec<Asset<Mesh>> {
    static void Read(const Reader& reader, Asset<Mesh>& mesh);
};

} // namespace Engine
