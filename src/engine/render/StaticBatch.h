/// Draws the opaque meshes below its node as a few large ones, cut into squares of ground that are culled separately.
#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class MeshRenderer;

/// Nothing is merged until it is first seen. The merged renderers still work as ever: one that is hidden vanishes, and
/// one that is moved, tinted or given another material leaves the batch for good.
class StaticBatch : public Renderer {
public:
    StaticBatch();
    ~StaticBatch() override;

    /// Brings the batch up to date with its renderers, before a picture.
    void Refresh();
    void Submit(DrawList& list) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Member;
    struct Chunk;

    void Gather();
    void Enlist(MeshRenderer& renderer);
    Chunk& ChunkAt(Vec3 point, const Asset<Material>& material);
    void Merge(Chunk& chunk) const;
    void Release();

    std::vector<Member> m_Members;
    std::vector<Chunk> m_Chunks;
    /// The node's revision when the members were gathered.
    std::optional<unsigned> m_GatheredAt;
    ListPlace m_BatchPlace;
};

} // namespace Engine
