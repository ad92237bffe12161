/// Draws its props and the opaque meshes below its node as a few large meshes, one for each square of ground.
#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class Mesh;

/// Nothing is merged until it is first seen. The merged renderers still work as ever: one that is hidden vanishes, and
/// one that is moved, tinted or given another material leaves the batch for good.
class StaticBatch : public Renderer {
public:
    static void Describe(Type<StaticBatch>& type);

    StaticBatch();
    ~StaticBatch() override;

    /// Brings the batch up to date with its renderers, before a picture.
    void Refresh();
    void Submit(DrawList& list) override;
    /// The chunks whose merged mesh waits for their next showing: those that a renderer changed since.
    std::size_t ChunksToMerge() const;
    /// For how many merged vertices it keeps room in memory, apart from the graphics card's copy.
    std::size_t KeptVertices() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Prop;
    struct Member;
    struct Watched;
    struct Chunk;

    void Show(std::size_t member, bool shown);
    void Gather();
    void GatherProps();
    void GatherRenderers();
    void Enlist(std::size_t index);
    Chunk& ChunkAt(Vec3 point, const Asset<Material>& material);
    /// Touches nothing but what it makes, and so may run on any thread.
    std::unique_ptr<Mesh> Merged(const Chunk& chunk) const;
    void Release();
    /// Its chunks will be merged anew, so the pictures that showed them are stale.
    void Touched() { m_Generation = ++s_Generations; }

    std::vector<Prop> m_Props;
    std::vector<Member> m_Members;
    std::vector<Watched> m_Watched;
    std::vector<Chunk> m_Chunks;
    /// The node's revision when the members were gathered.
    std::optional<unsigned> m_GatheredAt;
    ListPlace m_BatchPlace;
    /// Changes whenever a chunk may change; never the same for two batches.
    unsigned m_Generation = ++s_Generations;
    static inline unsigned s_Generations = 0;
};

} // namespace Engine
