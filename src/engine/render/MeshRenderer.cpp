/*
 * Holds a mesh that may be shared with others, and submits it for drawing when its box, moved to
 * the node's place, is in view.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/assets/Material.h"
#include "engine/render/assets/Mesh.h"
#include "engine/render/drawing/DrawList.h"
#include "engine/scene/Type.h"

namespace Engine {

void MeshRenderer::Describe(Type<MeshRenderer>& type) { type.Field("mesh", &MeshRenderer::SetMesh); }

void MeshRenderer::OnLoaded() {
    if (MaterialCount() == 0)
        SetMaterial(std::make_shared<Material>());
}

void MeshRenderer::SetMesh(Asset<Mesh> mesh) {
    m_Mesh = std::move(mesh);
    // This points into the mesh just released, so it must not outlive it.
    m_OwnMesh = nullptr;
    CountEdit();
}

Mesh* MeshRenderer::OwnMesh() {
    // Copying first keeps edits from other holders of the shared mesh; later calls return the same
    // copy until SetMesh replaces it.
    if (m_Mesh && !m_OwnMesh) {
        const auto copy = std::make_shared<Mesh>(*m_Mesh);
        m_Mesh = copy;
        m_OwnMesh = copy.get();
    }
    CountEdit();
    return m_OwnMesh;
}

void MeshRenderer::Submit(DrawList& list) {
    if (m_Merged || !m_Mesh)
        return;
    const Mat4& world = GetNode().WorldMatrix();
    if (list.Sees(m_Mesh->GetBounds().Transformed(world)))
        list.AddMesh(*this, *m_Mesh, world);
}

} // namespace Engine
