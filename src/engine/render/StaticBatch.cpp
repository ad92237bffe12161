#include "engine/render/StaticBatch.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/assets/Material.h"
#include "engine/render/drawing/DrawList.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float ChunkSide = 6;

bool CanMerge(const MeshRenderer& renderer) {
    if (!renderer.GetMesh() || renderer.Tint() != Color::White())
        return false;
    for (std::size_t part = 0; part < renderer.GetMesh()->PartCount(); ++part)
        if (const Material* material = renderer.MaterialFor(part); !material || material->GetBlend() != Blend::Opaque)
            return false;
    return true;
}

} // namespace

struct StaticBatch::Member {
    /// Null once it has left.
    Ref<MeshRenderer> renderer;
    unsigned revision, edits;
    bool shown;
    std::vector<std::size_t> chunks;
};

struct StaticBatch::Chunk {
    /// What one member adds: a whole part of its mesh, or those of the part's triangles that lie here.
    struct Piece {
        std::size_t member;
        Mesh::Part part;
        std::vector<std::uint32_t> triangles;
    };

    glm::ivec2 square;
    Asset<Material> material;
    Bounds bounds;
    std::vector<Piece> pieces;
    /// Null until it is seen, and again when a member changes.
    std::unique_ptr<Mesh> mesh;
};

StaticBatch::StaticBatch() = default;
StaticBatch::~StaticBatch() = default;

void StaticBatch::OnEnable() {
    Renderer::OnEnable();
    RenderWorld::Batches().Add(*this, m_BatchPlace);
}

void StaticBatch::OnDisable() {
    Renderer::OnDisable();
    RenderWorld::Batches().Remove(m_BatchPlace);
    Release();
}

void StaticBatch::Release() {
    for (const Member& member : m_Members)
        if (member.renderer)
            member.renderer->m_Merged = false;
    m_Members.clear();
    m_Chunks.clear();
    m_GatheredAt.reset();
}

void StaticBatch::Refresh() {
    if (m_GatheredAt != GetNode().Revision())
        Gather();
    for (Member& member : m_Members) {
        MeshRenderer* renderer = member.renderer;
        if (renderer && (renderer->m_Edits != member.edits || renderer->Tint() != Color::White() ||
                         renderer->GetNode().Revision() != member.revision)) {
            renderer->m_Merged = false;
            member.renderer = renderer = nullptr;
        }
        const bool shown = renderer && renderer->IsRunning();
        if (std::exchange(member.shown, shown) != shown)
            for (const std::size_t chunk : member.chunks)
                m_Chunks[chunk].mesh.reset();
    }
}

void StaticBatch::Gather() {
    Release();
    m_GatheredAt = GetNode().Revision();
    std::vector<MeshRenderer*> renderers = GetNode().GetAllBelow<MeshRenderer>(Search::All);
    std::erase_if(renderers, [this](const MeshRenderer* renderer) {
        return renderer->m_Merged || renderer->GetNode().Layer() != GetNode().Layer() || !CanMerge(*renderer);
    });
    // Seen from above, tall things hide the ground, whose pixels are then spared.
    std::ranges::stable_sort(renderers, std::greater(), [](const MeshRenderer* renderer) {
        return renderer->GetNode().ToWorld(renderer->GetMesh()->GetBounds().Center()).y;
    });
    for (MeshRenderer* renderer : renderers)
        Enlist(*renderer);
}

void StaticBatch::Enlist(MeshRenderer& renderer) {
    const Mesh& mesh = *renderer.GetMesh();
    const Node& node = renderer.GetNode();
    const std::size_t index = m_Members.size();
    m_Members.push_back({&renderer, node.Revision(), renderer.m_Edits, renderer.IsRunning(), {}});
    renderer.m_Merged = true;

    const Bounds whole = mesh.GetBounds().Transformed(node.WorldMatrix());
    for (std::size_t number = 0; number < mesh.PartCount(); ++number) {
        const Mesh::Part part = mesh.GetPart(number);
        const Asset<Material> material = renderer.SharedMaterial(std::min(number, renderer.MaterialCount() - 1));
        const auto pieceFor = [&](const Bounds& bounds) -> Chunk::Piece& {
            Chunk& chunk = ChunkAt(bounds.Center(), material);
            chunk.bounds.Include(bounds.min);
            chunk.bounds.Include(bounds.max);
            if (chunk.pieces.empty() || chunk.pieces.back().member != index ||
                chunk.pieces.back().part.first != part.first) {
                chunk.pieces.push_back({index, part, {}});
                m_Members[index].chunks.push_back(&chunk - m_Chunks.data());
            }
            return chunk.pieces.back();
        };
        if (std::max(whole.Size().x, whole.Size().z) <= ChunkSide) {
            if (!whole.IsEmpty())
                pieceFor(whole);
            continue;
        }
        for (std::uint32_t first = 0; first + 2 < part.count; first += 3) {
            const std::span<const std::uint32_t> corners = mesh.IndicesOf({part.first + first, 3});
            Bounds triangle;
            for (const std::uint32_t corner : corners)
                triangle.Include(node.ToWorld(mesh.vertices[corner].position));
            std::ranges::copy(corners, std::back_inserter(pieceFor(triangle).triangles));
        }
    }
}

StaticBatch::Chunk& StaticBatch::ChunkAt(Vec3 point, const Asset<Material>& material) {
    const glm::ivec2 square = glm::floor(Vec2(point.x, point.z) / ChunkSide);
    for (Chunk& chunk : m_Chunks)
        if (chunk.square == square && (chunk.material == material || *chunk.material == *material))
            return chunk;
    return m_Chunks.emplace_back(square, material);
}

void StaticBatch::Merge(Chunk& chunk) const {
    chunk.mesh = std::make_unique<Mesh>();
    for (const Chunk::Piece& piece : chunk.pieces) {
        if (const Member& member = m_Members[piece.member]; member.shown) {
            const Mesh& mesh = *member.renderer->GetMesh();
            chunk.mesh->Append(mesh, piece.triangles.empty() ? mesh.IndicesOf(piece.part) : piece.triangles,
                               member.renderer->GetNode().WorldMatrix());
        }
    }
    chunk.mesh->Changed();
}

void StaticBatch::Submit(DrawList& list) {
    for (Chunk& chunk : m_Chunks) {
        if (!list.Sees(chunk.bounds))
            continue;
        if (!chunk.mesh)
            Merge(chunk);
        list.AddPart(*chunk.material, Tint(), *chunk.mesh, chunk.mesh->GetPart(0), Mat4(1));
    }
}

} // namespace Engine
