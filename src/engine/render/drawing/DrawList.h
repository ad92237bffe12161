/// Everything that one view sees, as plain descriptions in the order of drawing.
#pragma once

#include "engine/math/Box2.h"
#include "engine/render/assets/Mesh.h"
#include "engine/render/assets/Shader.h"
#include "engine/render/drawing/Geometry.h"

namespace Engine {

class Material;
class Renderer;

/// Where a picture is seen from.
struct View {
    Mat4 viewProjection{1};
    Vec3 eye{0};
    Quat rotation;
    bool orthographic = false;

    /// The direction from a point to the viewer.
    Vec3 ToEye(Vec3 point) const { return orthographic ? rotation * -Axis::Forward : Normalized(eye - point); }
};

/// It holds two kinds of items: meshes that the graphics card keeps, and "flat" geometry, which is unlit and built
/// anew for each picture, so that neighbours with one texture share a draw call. Its memory is reused.
class DrawList {
public:
    static constexpr std::size_t MostJoints = 64;

    struct Item {
        const Material* material;
        /// Null for flat geometry, whose part lies in FlatIndices.
        const Mesh* mesh;
        Mesh::Part part;
        Color color;
        Blend blend;
        Mat4 world{1};
        /// Its joints in JointRows.
        std::uint32_t firstJoint = 0, jointCount = 0;
        /// Not 0 for scenery that stands still: the same number with the same mesh promises the same triangles.
        unsigned scenery = 0;
    };

    /// Whether `item` is still scenery that can be drawn before, and apart from, the rest of its list.
    static bool IsStill(const Item& item);

    void Begin(const View& view);
    const View& GetView() const { return m_View; }
    bool Sees(const Bounds& bounds) const { return m_Frustum.Touches(bounds); }

    /// Adds every part of the mesh with the renderer's materials.
    void AddMesh(const Renderer& renderer, const Mesh& mesh, const Mat4& world, std::span<const Mat4> joints = {});
    void AddPart(const Material& material, Color tint, const Mesh& mesh, Mesh::Part part, const Mat4& world);
    /// A whole mesh of still scenery, already in the world; see Item::scenery.
    void AddScenery(const Material& material, Color tint, const Mesh& mesh, unsigned generation);

    /// Starts flat geometry with the renderer's material, to be sorted by `center`. False if it would not show.
    [[nodiscard]] bool BeginFlat(const Renderer& renderer, Vec3 center);
    /// `right` and `up` lead from the centre to the edges.
    void AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color, const Box2& uv = Box2::Unit());
    /// Adds a cross-piece of a ribbon, with v = 0 at `top`, and joins it to the one before if `joined`.
    void AddRung(Vec3 top, Vec3 bottom, float u, Color color, bool joined);
    /// Under a lit shader it gets a simple shading by the key light.
    void AddFlatMesh(const Mesh& mesh, Mesh::Part part, const Mat4& world, Color color, const Box2& uv = Box2::Unit());

    /// Sorts the items and joins flat neighbours.
    void Finish();
    std::span<const Item> Items() const { return m_Finished; }
    std::span<const FlatVertex> FlatVertices() const { return m_Vertices; }
    std::span<const std::uint32_t> FlatIndices() const { return m_FinishedIndices; }
    /// The three rows of each joint's matrix, into the world.
    std::span<const Vec4> JointRows() const { return m_JointRows; }

private:
    /// Items are drawn by queue, and within one by stage.
    enum class Stage { Solid, SolidFlat, Covering, Shining };

    struct Order {
        int queue;
        Stage stage;
        std::uintptr_t texture;
        float distance;
        std::size_t item;

        friend auto operator<=>(const Order&, const Order&) = default;
    };

    bool Add(const Material& material, Color tint, const Mesh* mesh, Vec3 center);
    Rgba FlatColor(Color color) const;
    void AddVertex(Vec3 position, Vec2 uv, Rgba color);
    void AddTriangle(std::size_t a, std::size_t b, std::size_t c);
    void JoinLastFour();

    View m_View;
    Vec3 m_Forward;
    Frustum m_Frustum{Mat4(1)};
    std::vector<Item> m_Items, m_Finished;
    std::vector<Order> m_Order;
    std::vector<FlatVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices, m_FinishedIndices;
    std::vector<Vec4> m_JointRows;
};

/// How much of what lies behind it a colour hides.
float CoverOf(Blend blend);

} // namespace Engine
