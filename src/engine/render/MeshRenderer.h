/// Draws a mesh at its node.
#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class Mesh;

class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    const Asset<Mesh>& GetMesh() const { return m_Mesh; }
    void SetMesh(Asset<Mesh> mesh);
    /// The mesh as a copy of this renderer's own, made at the first call; null if there is none.
    Mesh* OwnMesh();

    void Submit(DrawList& list) override;

    void OnLoaded() override;

private:
    friend class StaticBatch;

    Asset<Mesh> m_Mesh;
    Mesh* m_OwnMesh = nullptr;
    /// A StaticBatch draws it.
    bool m_Merged = false;
};

} // namespace Engine
