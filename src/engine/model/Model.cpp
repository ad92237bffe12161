/*
 * Builds a renderer for each piece of a model file and lets the pieces with bones share one Pose.
 * SetFile makes the pose first, then the renderers, and then hands them the stored material and
 * tint, so those may be set before the file. SetPose passes clips to the pose, whose matrices are
 * worked out when a skin or JointInWorld asks.
 */
#include "engine/model/Model.h"

#include "engine/model/Pose.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/assets/Material.h"
#include "engine/scene/Type.h"

namespace Engine {
namespace {

// Picks one piece's bones out of the shared pose, and keeps the result until the pose's revision
// changes.
class PieceSkin : public SkinSource {
public:
    PieceSkin(std::shared_ptr<Pose> pose, std::span<const ModelFile::Bone> bones)
        : m_Pose(std::move(pose)), m_Bones(bones), m_Matrices(bones.size()) {}

    std::span<const Mat4> SkinMatrices() override {
        // The pose counts from 1 and this from 0, so the first call fills the matrices.
        if (std::exchange(m_Revision, m_Pose->Revision()) != m_Pose->Revision()) {
            const std::span<const Mat4> joints = m_Pose->Matrices();
            // Read from the right: the vertex goes from the mesh to the joint's space, then to the
            // model's in the present pose.
            for (std::size_t i = 0; i < m_Bones.size(); ++i)
                m_Matrices[i] = joints[m_Bones[i].joint] * m_Bones[i].inverseBind;
        }
        return m_Matrices;
    }

private:
    std::shared_ptr<Pose> m_Pose;
    /// They lie in the file, which the pose holds.
    std::span<const ModelFile::Bone> m_Bones;
    std::vector<Mat4> m_Matrices;
    unsigned m_Revision = 0;
};

} // namespace

void Model::Describe(Type<Model>& type) {
    type.Field("model", &Model::SetFile);
    type.Field("material", &Model::SetMaterial);
    type.Field("tint", &Model::SetColor);
}

void Model::SetFile(const Asset<ModelFile>& file) {
    for (Renderer* renderer : std::exchange(m_Renderers, {}))
        if (renderer)
            renderer->Destroy();
    // A skin still in use keeps the old pose, and through it the old file, alive.
    m_Pose = file ? std::make_shared<Pose>(file) : nullptr;
    for (std::size_t piece = 0; file && piece < file->pieces.size(); ++piece)
        m_Renderers.emplace_back(&AddRenderer(piece));
    GiveMaterials();
    SetColor(m_Tint);
}

Renderer& Model::AddRenderer(std::size_t index) {
    const ModelFile::Piece& piece = m_Pose->File().pieces[index];
    if (piece.bones.empty()) {
        auto& renderer = GetNode().Add<MeshRenderer>();
        renderer.SetMesh(piece.mesh);
        return renderer;
    }
    auto& renderer = GetNode().Add<SkinnedMeshRenderer>();
    renderer.SetMesh(piece.mesh);
    renderer.SetSkin(std::make_shared<PieceSkin>(m_Pose, piece.bones));
    return renderer;
}

void Model::SetMaterial(Asset<Material> material) {
    m_Material = std::move(material);
    GiveMaterials();
}

void Model::GiveMaterials() {
    // The index pairs a renderer with its piece, so an empty Ref is skipped but keeps its place.
    // Without a file the list is empty and m_Pose is not touched.
    for (std::size_t i = 0; i < m_Renderers.size(); ++i)
        if (m_Renderers[i])
            m_Renderers[i]->SetMaterials(m_Material ? std::vector{m_Material} : m_Pose->File().pieces[i].materials);
}

void Model::SetColor(Color tint) {
    m_Tint = tint;
    for (Renderer* renderer : m_Renderers)
        if (renderer)
            renderer->SetTint(tint);
}

Asset<Clip> Model::FindClip(std::string_view name) const { return m_Pose ? m_Pose->File().FindClip(name) : nullptr; }

void Model::SetPose(std::span<const ClipMoment> moments) {
    if (m_Pose)
        m_Pose->Set(moments);
}

bool Model::HasJoint(std::string_view name) const { return m_Pose && m_Pose->File().FindJoint(name); }

std::optional<Mat4> Model::JointInWorld(std::string_view name) const {
    const std::optional<std::size_t> joint = m_Pose ? m_Pose->File().FindJoint(name) : std::nullopt;
    if (!joint)
        return std::nullopt;
    return GetNode().WorldMatrix() * m_Pose->Matrices()[*joint];
}

} // namespace Engine
