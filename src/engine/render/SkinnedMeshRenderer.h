/// Draws a mesh that joints bend.
#pragma once

#include "engine/render/Renderer.h"

#include <span>

namespace Engine {

class Mesh;

/// Gives the pose. It is asked only when the mesh is seen or baked.
class SkinSource {
public:
    virtual ~SkinSource() = default;

    /// For each joint, the matrix from the mesh as it was bound to its pose in the space of the renderer's node.
    /// The span stays good until the next call.
    virtual std::span<const Mat4> SkinMatrices() = 0;
};

class SkinnedMeshRenderer : public Renderer {
public:
    const Asset<Mesh>& GetMesh() const { return m_Mesh; }
    void SetMesh(Asset<Mesh> mesh) { m_Mesh = std::move(mesh); }
    /// The source must give a matrix for every joint that the mesh names. Without one the mesh is drawn as bound.
    void SetSkin(std::shared_ptr<SkinSource> skin) { m_Skin = std::move(skin); }

    /// The present pose as a plain mesh in the space of the node; null without a mesh.
    Asset<Mesh> BakeMesh() const;

    void Submit(DrawList& list) override;

private:
    Asset<Mesh> m_Mesh;
    std::shared_ptr<SkinSource> m_Skin;
    /// Holds the pose of a skeleton that has more joints than the shaders take.
    std::shared_ptr<Mesh> m_Posed;
};

} // namespace Engine
