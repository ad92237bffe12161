/*
 * Gathers shapes into one shared vertex list and into batches that each need a single texture and
 * clip. Both forms of Quad end in Triangles, which asks BatchFor for a batch to join, while Embed
 * puts renderers into batches of their own. The order of the batches is the order of painting, so
 * a shape moves to an earlier one only where that cannot show.
 */
#include "engine/render/overlay/OverlayPainter.h"

#include <array>

namespace Engine {
namespace {

/// How many batches back a shape may slip to join one with its texture.
constexpr std::size_t Lookback = 16;

Box2 Union(const Box2& a, const Box2& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

} // namespace

void OverlayPainter::Quad(const Texture* texture, const Box2& place, Color color, const Box2& uv) {
    // Screen y grows upward while uv.min belongs to the top, so the top corners take place.max.y
    // together with uv.min.y.
    Quad(texture, {{{{place.min.x, place.max.y}, uv.min, color},
                    {place.max, {uv.max.x, uv.min.y}, color},
                    {{place.max.x, place.min.y}, uv.max, color},
                    {place.min, {uv.min.x, uv.max.y}, color}}});
}

void OverlayPainter::Quad(const Texture* texture, const std::array<Vertex, 4>& corners) {
    static constexpr std::array<std::uint16_t, 6> Indices{0, 1, 2, 0, 2, 3};
    Triangles(texture, corners, Indices);
}

void OverlayPainter::Triangles(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const std::uint16_t> indices) {
    if (vertices.empty())
        return;
    Box2 covered{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices)
        covered = Union(covered, {vertex.position, vertex.position});
    if (m_Clip)
        covered = covered.Intersection(*m_Clip);
    if (covered.IsEmpty())
        return;

    // The clipped bounds are used, so parts that will not show do not keep a shape from joining an
    // earlier batch.
    Batch& batch = BatchFor(texture, covered);
    const auto first = static_cast<std::uint32_t>(m_Vertices.size());
    // Additive painting is carried by the vertices alone, so it needs no batch of its own.
    for (const Vertex& vertex : vertices)
        m_Vertices.push_back({{vertex.position, 0}, vertex.uv, Premultiplied(vertex.color, m_Additive ? 0 : 1)});
    // Indices count from the shape's own first vertex: with 8 vertices already stored, 0, 1, 2
    // become 8, 9, 10.
    for (const std::uint16_t index : indices)
        batch.indices.push_back(first + index);
}

void OverlayPainter::Embed(Renderer& renderer, const Mat4& worldToScreen) {
    // Only the newest batch may be joined, since anything painted in between must stay between the
    // renderers.
    Batch* batch = m_BatchCount > 0 ? &m_Batches[m_BatchCount - 1] : nullptr;
    if (!batch || batch->renderers.empty() || batch->clip != m_Clip || batch->worldToScreen != worldToScreen) {
        batch = &NewBatch();
        batch->worldToScreen = worldToScreen;
    }
    batch->renderers.push_back(&renderer);
}

void OverlayPainter::Reset() {
    m_Vertices.clear();
    m_BatchCount = 0;
    m_Clip.reset();
    m_Additive = false;
}

OverlayPainter::Batch& OverlayPainter::BatchFor(const Texture* texture, const Box2& covered) {
    // A shape may join an earlier batch as long as it overlaps nothing that was painted since.
    for (std::size_t back = 1; back <= std::min(m_BatchCount, Lookback); ++back) {
        Batch& batch = m_Batches[m_BatchCount - back];
        if (!batch.renderers.empty())
            break;
        // Tested before the overlap, because shapes within one batch keep their order and may
        // cover each other.
        if (batch.texture == texture && batch.clip == m_Clip) {
            batch.covered = Union(batch.covered, covered);
            return batch;
        }
        if (!batch.covered.Intersection(covered).IsEmpty())
            break;
    }
    Batch& batch = NewBatch();
    batch.texture = texture;
    batch.covered = covered;
    return batch;
}

// Takes up a slot left from before the last Reset if there is one, with the memory of its lists.
// The reference holds only until the next call, which may move the batches.
OverlayPainter::Batch& OverlayPainter::NewBatch() {
    if (m_BatchCount == m_Batches.size())
        m_Batches.emplace_back();
    Batch& batch = m_Batches[m_BatchCount++];
    batch.clip = m_Clip;
    batch.indices.clear();
    batch.renderers.clear();
    return batch;
}

} // namespace Engine
