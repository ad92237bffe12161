/*
 * Draws a mesh in the pose that its skin source gives, or as bound without one. Submit first tests
 * a widened box against the view, and only then asks for the joints. Poses with few enough joints
 * go to the draw list as matrices; larger ones are worked out here by Pose, which BakeMesh uses as
 * well.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/assets/Mesh.h"
#include "engine/render/drawing/DrawList.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

/// How far a pose may reach beyond the mesh as it was bound, as a share of its longest side.
constexpr float PoseReach = 0.6f;

void Pose(const Mesh& bound, std::span<const Mat4> joints, Mesh& posed) {
    // Starts from the bound vertices each time, so poses do not add up when the same target is
    // used again.
    posed.vertices = bound.vertices;
    posed.indices = bound.indices;
    posed.parts = bound.parts;
    for (std::size_t i = 0; i < bound.bindings.size() && !joints.empty(); ++i) {
        const Mesh::Binding& binding = bound.bindings[i];
        Mat4 blend(0);
        for (int k = 0; k < 4; ++k)
            if (binding.weights[k] > 0)
                blend += joints[binding.joints[k]] * binding.weights[k];
        Mesh::Vertex& vertex = posed.vertices[i];
        vertex.position = blend * Vec4(vertex.position, 1);
        // The 3x3 part leaves out the shift, which must not turn a direction; normalizing takes
        // out the scale.
        vertex.normal = Normalized(glm::mat3(blend) * vertex.normal);
    }
    posed.Changed();
}

} // namespace

Asset<Mesh> SkinnedMeshRenderer::BakeMesh() const {
    if (!m_Mesh)
        return nullptr;
    const auto posed = std::make_shared<Mesh>();
    Pose(*m_Mesh, m_Skin ? m_Skin->SkinMatrices() : std::span<const Mat4>(), *posed);
    return posed;
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    if (!m_Mesh || m_Mesh->GetBounds().IsEmpty())
        return;
    const Mat4& world = GetNode().WorldMatrix();
    const Bounds& bound = m_Mesh->GetBounds();
    // A mesh of 2 by 1 by 1 is widened by 0.6 * 2 = 1.2 on every side.
    const float reach = PoseReach * std::max({bound.Size().x, bound.Size().y, bound.Size().z});
    if (!list.Sees(Bounds{bound.min - reach, bound.max + reach}.Transformed(world)))
        return;
    const auto joints = m_Skin && !m_Mesh->bindings.empty() ? m_Skin->SkinMatrices() : std::span<const Mat4>();
    if (joints.size() <= DrawList::MostJoints) {
        list.AddMesh(*this, *m_Mesh, world, joints);
        return;
    }
    // Made once and then refilled, so later pictures reuse its storage.
    if (!m_Posed)
        m_Posed = std::make_shared<Mesh>();
    Pose(*m_Mesh, joints, *m_Posed);
    list.AddMesh(*this, *m_Posed, world);
}

} // namespace Engine
