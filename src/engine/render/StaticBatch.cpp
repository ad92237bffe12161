/*
 * Merges props and opaque renderers below the node into one mesh for each ground square and
 * material. Refresh gathers members when the node's revision has changed, sorts their triangles
 * into chunks and merges these; otherwise it looks for renderers that were changed, hidden or
 * shown. A change of a member's visibility drops the meshes of its chunks, and Submit merges them
 * again once they are in view. Members are known by their index in m_Members, which pieces and
 * watched renderers share, so that list may only be emptied together with the others.
 */
#include "engine/render/StaticBatch.h"

#include "engine/base/InOrder.h"
#include "engine/model/ModelFile.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/assets/Material.h"
#include "engine/render/drawing/DrawList.h"
#include "engine/scene/Type.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float ChunkSide = 6;

// A merged chunk is drawn with one material and the batch's own tint, so a renderer with a tint of
// its own cannot join. One missing or non-opaque material keeps the whole renderer out, not just
// that part.
bool CanMerge(const MeshRenderer& renderer) {
    if (!renderer.GetMesh() || renderer.Tint() != Color::White())
        return false;
    for (std::size_t part = 0; part < renderer.GetMesh()->PartCount(); ++part)
        if (const Material* material = renderer.MaterialFor(part); !material || material->GetBlend() != Blend::Opaque)
            return false;
    return true;
}

} // namespace

/// Copies of one model, which need no nodes.
struct StaticBatch::Prop {
    static Prop Read(const Reader& reader) {
        constexpr std::size_t NumbersPerCopy = 5;
        reader.AllowOnly({"model", "placements"});
        Prop prop{reader["model"].As<Asset<ModelFile>>()};
        const auto numbers = reader["placements"].As<std::vector<float>>();
        if (!prop.model || numbers.size() % NumbersPerCopy != 0)
            reader.Fail("a prop needs a model, and x, y, z, yaw and scale for each copy");
        // Ten numbers make two copies; an empty list is valid and makes none.
        for (std::span<const float> n = numbers; !n.empty(); n = n.subspan(NumbersPerCopy))
            prop.placements.push_back(Compose({n[0], n[1], n[2]}, AngleAxis(n[3], Axis::Up), Vec3(n[4])));
        return prop;
    }

    Asset<ModelFile> model;
    std::vector<Mat4> placements;
};

/// One part of a mesh at one place.
struct StaticBatch::Member {
    Asset<Mesh> mesh;
    Mesh::Part part;
    Asset<Material> material;
    Mat4 world;
    bool shown = true;
};

/// A renderer whose parts are members, as it was when they were gathered.
struct StaticBatch::Watched {
    /// Null once it has left.
    Ref<MeshRenderer> renderer;
    // Refresh compares these with the present values: the revision for the node, the edits for
    // mesh and materials.
    unsigned revision, edits;
    // The renderer's parts stand next to each other in m_Members, so a start and a count name them
    // all.
    std::size_t firstMember, memberCount;
};

// The part of the batch that shares a square and a material. Its bounds hold whole triangles, or
// whole small members, and so may reach beyond the square; they also include members that are
// hidden at present.
struct StaticBatch::Chunk {
    /// What one member adds: those of its triangles that lie here, or all of them if none is listed.
    struct Piece {
        std::size_t member;
        // Three indices into the member's own mesh for each triangle.
        std::vector<std::uint32_t> triangles;
    };

    glm::ivec2 square;
    Asset<Material> material;
    Bounds bounds;
    std::vector<Piece> pieces;
    /// Null when a member changes, until it is merged again. Once the graphics card has it, it keeps only its bounds.
    std::unique_ptr<Mesh> mesh;
};

void StaticBatch::Describe(Type<StaticBatch>& type) { type.Field("props", &StaticBatch::m_Props); }

// Defined here because the header only declares the nested types, and the vectors need them
// complete to be destroyed.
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
    Touched();
    // Must come before the lists are cleared, as only m_Watched knows which renderers to give
    // back. Without it they would stay marked as merged, and GatherRenderers would pass them over.
    for (const Watched& watched : m_Watched)
        if (watched.renderer)
            watched.renderer->m_Merged = false;
    m_Watched.clear();
    m_Members.clear();
    m_Chunks.clear();
    // An empty value equals no revision, so the next Refresh gathers anew.
    m_GatheredAt.reset();
}

void StaticBatch::Refresh() {
    if (m_GatheredAt != GetNode().Revision()) {
        Gather();
        // Now, as the scene loads, rather than where each chunk first comes into view: a camera's cut to a boss's
        // arena merged 31 of them in one picture, for 3 ms. The chunks are merged on several cores at once.
        MakeInOrder<std::unique_ptr<Mesh>>(
            m_Chunks.size(), [this](std::size_t index) { return Merged(m_Chunks[index]); },
            [this](std::size_t index, std::unique_ptr<Mesh> mesh) { m_Chunks[index].mesh = std::move(mesh); });
    }
    // What the graphics card holds need not be kept twice; a window that closes takes it along, and it is merged again.
    for (Chunk& chunk : m_Chunks)
        if (chunk.mesh && chunk.mesh->IsLost())
            chunk.mesh = Merged(chunk);
        else if (chunk.mesh)
            chunk.mesh->LetGoOnceSent();
    for (Watched& watched : m_Watched) {
        // Null if the renderer is gone or has left before; its members are then hidden below.
        MeshRenderer* renderer = watched.renderer;
        // Place, mesh and materials were fixed when the members were gathered, so a change of any
        // of them ends the membership. Clearing the reference makes that last until the next
        // Gather, even if the tint goes back to white.
        if (renderer && (renderer->m_Edits != watched.edits || renderer->Tint() != Color::White() ||
                         renderer->GetNode().Revision() != watched.revision)) {
            renderer->m_Merged = false;
            watched.renderer = renderer = nullptr;
        }
        for (std::size_t i = 0; i < watched.memberCount; ++i)
            Show(watched.firstMember + i, renderer && renderer->IsRunning());
    }
}

void StaticBatch::Show(std::size_t member, bool shown) {
    // Refresh calls this for each watched member every time, so an unchanged one must leave the
    // merged meshes alone.
    if (std::exchange(m_Members[member].shown, shown) == shown)
        return;
    Touched();
    // A large member can have pieces in several chunks, so the search does not stop at the first.
    for (Chunk& chunk : m_Chunks)
        if (std::ranges::find(chunk.pieces, member, &Chunk::Piece::member) != chunk.pieces.end())
            chunk.mesh.reset();
}

void StaticBatch::Gather() {
    Release();
    m_GatheredAt = GetNode().Revision();
    GatherProps();
    GatherRenderers();
    // Seen from above, tall things hide the ground; drawn first, they spare its pixels.
    std::vector<std::pair<float, std::size_t>> heights;
    // The second value is the member's index, as the list's size before the entry is added.
    // Members at heights 1, 5 and 3 are enlisted in the order 1, 2, 0.
    for (const Member& member : m_Members)
        heights.emplace_back((member.world * Vec4(member.mesh->GetBounds().Center(), 1)).y, heights.size());
    std::ranges::sort(heights, std::greater());
    for (const auto& [height, member] : heights)
        Enlist(member);
}

void StaticBatch::GatherProps() {
    // Placements are relative to the batch's node. Props have no watched entry, so nothing hides
    // them once they are gathered.
    for (const Prop& prop : m_Props)
        for (const Mat4& placement : prop.placements)
            for (const ModelFile::Piece& piece : prop.model->pieces)
                for (std::size_t part = 0; part < piece.mesh->PartCount(); ++part)
                    m_Members.push_back({piece.mesh, piece.mesh->GetPart(part), piece.materials[part],
                                         GetNode().WorldMatrix() * placement});
}

void StaticBatch::GatherRenderers() {
    for (MeshRenderer* renderer : GetNode().GetAllBelow<MeshRenderer>(Search::All)) {
        const Node& node = renderer->GetNode();
        // Release has cleared this batch's own marks, so a renderer still marked here belongs to
        // another batch and would be drawn twice.
        if (renderer->m_Merged || node.Layer() != GetNode().Layer() || !CanMerge(*renderer))
            continue;
        const Asset<Mesh>& mesh = renderer->GetMesh();
        renderer->m_Merged = true;
        // Added before its members, while the size of m_Members is still the index of the first of
        // them.
        m_Watched.push_back({renderer, node.Revision(), renderer->m_Edits, m_Members.size(), mesh->PartCount()});
        for (std::size_t part = 0; part < mesh->PartCount(); ++part)
            m_Members.push_back({mesh, mesh->GetPart(part),
                                 renderer->SharedMaterial(std::min(part, renderer->MaterialCount() - 1)),
                                 node.WorldMatrix(), renderer->IsRunning()});
    }
}

void StaticBatch::Enlist(std::size_t index) {
    const Member& member = m_Members[index];
    const auto pieceFor = [&](const Bounds& bounds) -> Chunk::Piece& {
        Chunk& chunk = ChunkAt(bounds.Center(), member.material);
        chunk.bounds.Include(bounds.min);
        chunk.bounds.Include(bounds.max);
        // Members are enlisted one after another, so if this one already has a piece in the chunk,
        // it is the last. Its further triangles then join that piece.
        if (chunk.pieces.empty() || chunk.pieces.back().member != index)
            chunk.pieces.push_back({index, {}});
        return chunk.pieces.back();
    };
    const Bounds whole = member.mesh->GetBounds().Transformed(member.world);
    if (whole.IsEmpty())
        return;
    // A member no wider than a square goes whole to the chunk at its centre. Its triangle list
    // stays empty, which Merged reads as the whole part.
    if (std::max(whole.Size().x, whole.Size().z) <= ChunkSide) {
        pieceFor(whole);
        return;
    }
    // Larger members are split, each triangle going to the square under the centre of its box.
    // Adding 2 to first, rather than taking it from the count, avoids wrapping round when the
    // count is below 2.
    for (std::uint32_t first = 0; first + 2 < member.part.count; first += 3) {
        const std::span<const std::uint32_t> corners = member.mesh->IndicesOf({member.part.first + first, 3});
        Bounds triangle;
        for (const std::uint32_t corner : corners)
            triangle.Include(member.world * Vec4(member.mesh->vertices[corner].position, 1));
        std::ranges::copy(corners, std::back_inserter(pieceFor(triangle).triangles));
    }
}

StaticBatch::Chunk& StaticBatch::ChunkAt(Vec3 point, const Asset<Material>& material) {
    // Rounds down, not towards zero: x = 13 gives 2 and x = -1 gives -1, so the squares on either
    // side of zero stay apart.
    const glm::ivec2 square = glm::floor(Vec2(point.x, point.z) / ChunkSide);
    // Materials with equal values share a chunk even if they are separate objects; the chunk keeps
    // the first one it was given.
    for (Chunk& chunk : m_Chunks)
        if (chunk.square == square && (chunk.material == material || *chunk.material == *material))
            return chunk;
    // May move the other chunks, so a reference from an earlier call must not be used after this.
    return m_Chunks.emplace_back(Chunk{square, material});
}

std::unique_ptr<Mesh> StaticBatch::Merged(const Chunk& chunk) const {
    // Both passes below use this, so the room reserved matches what is appended. A hidden member
    // gives no triangles.
    const auto shownTriangles = [&](const Chunk::Piece& piece) -> std::span<const std::uint32_t> {
        const Member& member = m_Members[piece.member];
        if (!member.shown)
            return {};
        return piece.triangles.empty() ? member.mesh->IndicesOf(member.part) : piece.triangles;
    };
    // Made to measure: grown as it filled, a stage's merged meshes held half as much again as they needed.
    auto merged = std::make_unique<Mesh>();
    std::size_t vertices = 0, indices = 0;
    for (const Chunk::Piece& piece : chunk.pieces) {
        vertices += Mesh::CornerCount(shownTriangles(piece));
        indices += shownTriangles(piece).size();
    }
    merged->vertices.reserve(vertices);
    merged->indices.reserve(indices);
    for (const Chunk::Piece& piece : chunk.pieces)
        merged->Append(*m_Members[piece.member].mesh, shownTriangles(piece), m_Members[piece.member].world);
    merged->Changed();
    return merged;
}

std::size_t StaticBatch::ChunksToMerge() const {
    return static_cast<std::size_t>(std::ranges::count_if(m_Chunks, [](const Chunk& chunk) { return !chunk.mesh; }));
}

std::size_t StaticBatch::KeptVertices() const {
    std::size_t kept = 0;
    // Counts capacity rather than size, since reserved room takes memory too.
    for (const Chunk& chunk : m_Chunks)
        kept += chunk.mesh ? chunk.mesh->vertices.capacity() : 0;
    return kept;
}

void StaticBatch::Submit(DrawList& list) {
    for (Chunk& chunk : m_Chunks) {
        if (!list.Sees(chunk.bounds))
            continue;
        // Reached when Show has dropped the mesh; chunks out of view wait, and several changes
        // before the next showing cost one merge.
        if (!chunk.mesh)
            chunk.mesh = Merged(chunk);
        list.AddScenery(*chunk.material, Tint(), *chunk.mesh, m_Generation);
    }
}

} // namespace Engine
