/*
 * Builds the floor mesh in square blocks of cells, fine near the walls and on the floor but a
 * single quad farther out. Each quad is split into two triangles, which Coat cuts along the edges
 * of the layers, and Emit turns the pieces into triangles whose corners VertexAt shares. PlaceOf
 * must give a node the same place each time, because neighbouring quads ask for it separately.
 */
#include "bake/map/Ground.h"

#include "bake/geometry/Solids.h"

#include <map>

namespace Bake {
namespace {
using Polygon = std::vector<glm::vec3>;

constexpr int BlockCells = 4;

class GroundBuilder {
public:
    GroundBuilder(const FloorPlan& plan, const GroundStyle& style) : m_Plan(plan), m_Style(style) {}

    // Works once for each builder: the mesh is moved out, while m_Welded still holds indices into
    // it. Blocks sit on a grid through the origin, so with a block of 4 an extent from -5 to 6 is
    // covered from -8 to 8.
    Mesh Build(const Rectangle& extent) {
        const float block = m_Style.cell * BlockCells;
        const glm::ivec2 first(glm::floor(extent.min / block)), end(glm::ceil(extent.max / block));
        for (int z = first.y; z < end.y; ++z)
            for (int x = first.x; x < end.x; ++x)
                AddBlock({x, z});
        return std::move(m_Mesh);
    }

private:
    // Measures from the block's centre, hence the added half size. With cell 1 and detail 3, a
    // block is fine while its centre is less than 5 beyond the walls.
    bool IsDetailed(glm::ivec2 block) const {
        const float size = m_Style.cell * BlockCells;
        return m_Plan.WallDistance((glm::vec2(block) + 0.5f) * size) < m_Style.detail + size / 2;
    }

    /// Nodes that touch a plain block stay on the grid, so that no crack opens along it.
    glm::vec3 PlaceOf(glm::ivec2 node) const {
        const glm::vec3 place = OnGround(glm::vec2(node) * m_Style.cell);
        // Half a cell to each side finds the blocks that meet at the node. Node 4 reaches blocks 0
        // and 1, node 2 only block 0.
        for (const glm::vec2& side : {glm::vec2(-1, -1), {1, -1}, {-1, 1}, {1, 1}})
            if (!IsDetailed(glm::floor((glm::vec2(node) + 0.5f * side) / float{BlockCells})))
                return place;
        // The seed comes from the node alone, so a node moves equally for all its quads.
        const glm::vec3 shift = Random(node.x * 7919 + node.y * 104729).InCube();
        return place + glm::vec3(0.28f * m_Style.cell * shift.x, m_Style.relief * (shift.y - 1) / 2,
                                 0.28f * m_Style.cell * shift.z);
    }

    void AddBlock(glm::ivec2 block) {
        const int step = IsDetailed(block) ? 1 : BlockCells;
        for (int z = 0; z < BlockCells; z += step)
            for (int x = 0; x < BlockCells; x += step) {
                const glm::ivec2 node = block * BlockCells + glm::ivec2(x, z);
                Polygon quad;
                // This order makes the triangles face up.
                for (const glm::ivec2& corner : {glm::ivec2(0, 0), {0, 1}, {1, 1}, {1, 0}})
                    quad.push_back(PlaceOf(node + corner * step));
                // Turning the corners by one swaps the diagonal for the shorter one and keeps the
                // facing.
                const bool otherDiagonal = glm::distance(quad[1], quad[3]) < glm::distance(quad[0], quad[2]);
                std::rotate(quad.begin(), quad.begin() + otherDiagonal, quad.end());
                Coat({quad[0], quad[1], quad[2]});
                Coat({quad[0], quad[2], quad[3]});
            }
    }

    /// Gives each layer, from the top down, its share of what the layers above it left.
    void Coat(Polygon rest) {
        for (auto layer = m_Style.layers.rbegin(); layer != m_Style.layers.rend() && rest.size() > 2; ++layer) {
            Polygon inside, outside;
            for (std::size_t corner = 0; corner < rest.size(); ++corner) {
                const glm::vec3 from = rest[corner], to = rest[(corner + 1) % rest.size()];
                const float here = layer->region.Distance(FromAbove(from)),
                            there = layer->region.Distance(FromAbove(to));
                (here < 0 ? inside : outside).push_back(from);
                if ((here < 0) != (there < 0)) {
                    // Distances of -1 and 3 cut the edge at a quarter. Both pieces get the same
                    // point, so they meet without a gap.
                    inside.push_back(glm::mix(from, to, here / (here - there)));
                    outside.push_back(inside.back());
                }
            }
            Emit(inside, layer->coat);
            rest = std::move(outside);
        }
        Emit(rest, m_Style.base);
    }

    void Emit(const Polygon& polygon, const GroundCoat& coat) {
        // A fan around the first corner; pieces of fewer than three corners add nothing.
        for (std::size_t corner = 2; corner < polygon.size(); ++corner)
            m_Mesh.triangles.push_back(glm::uvec3{VertexAt(polygon[0], coat), VertexAt(polygon[corner - 1], coat),
                                                  VertexAt(polygon[corner], coat)});
    }

    unsigned VertexAt(glm::vec3 place, const GroundCoat& coat) {
        // Corners are merged by x and z to a thousandth and by coat. Two coats at one place keep
        // separate vertices, so their colours don't blend across the edge. The coat counts by
        // address, so callers must pass the style's own coats, not copies.
        const auto [entry, isNew] = m_Welded.try_emplace(
            {std::lround(place.x * 1000), std::lround(place.z * 1000), &coat}, m_Mesh.vertices.size());
        if (isNew) {
            const float share = 0.5f + 0.6f * Noise(place / 3.7f) + 0.25f * Noise(place * 1.3f);
            m_Mesh.vertices.push_back({place, Up, Gradient(coat.colors, share), coat.glow});
        }
        return entry->second;
    }

    const FloorPlan& m_Plan;
    const GroundStyle& m_Style;
    Mesh m_Mesh;
    std::map<std::tuple<long, long, const GroundCoat*>, unsigned> m_Welded;
};

} // namespace

Mesh BuildGround(const FloorPlan& plan, const GroundStyle& style, const Rectangle& extent) {
    return GroundBuilder(plan, style).Build(extent);
}

} // namespace Bake
