/*
 * Lays out the active children of a node in rows and columns. Reposition does all the work and
 * then stores a fingerprint of what it saw; the late update compares that with a fresh one and
 * lays out again only when they differ. A change to anything outside the fingerprint therefore
 * needs a call to Reposition.
 */
#include "engine/ui/widgets/Grid.h"

#include "engine/base/Failure.h"
#include "engine/scene/Type.h"
#include "engine/ui/Placing.h"
#include "engine/ui/Rect.h"

namespace Engine {

void Grid::Describe(Type<Grid>& type) {
    type.Field("cell", &Grid::m_Cell);
    type.Field("spacing", &Grid::m_Spacing);
    type.Field("columns", &Grid::m_Columns);
    type.Field("align", [](Grid& grid, const Reader& reader) { grid.m_Alignment = ReadPlace(reader); });
    type.Field("fits", &Grid::m_Fits);
    type.Field("fillCells", &Grid::m_FillCells);
    type.Method("Reposition", &Grid::Reposition);
}

void Grid::Reposition() {
    const int count = static_cast<int>(std::ranges::count_if(GetNode().Children(), &Node::IsActiveSelf));
    // A block of its own size may hold fewer columns than it could, so that a short row stands where it is aligned.
    const int columns = std::max(m_Columns > 0 && (m_Fits || count > m_Columns) ? m_Columns : count, 1);
    // Rows round up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows. Without children there are
    // 0 rows, which is why the division below uses at least 1.
    const Vec2 cells(columns, (count + columns - 1) / columns);
    Rect& rect = Rect::Of(GetNode());
    // Cells that their children fill may narrow, so that all that come still find room.
    const Vec2 cell = m_FillCells && !m_Fits
                          ? glm::min(m_Cell, (rect.Size() + m_Spacing) / glm::max(cells, 1.0f) - m_Spacing)
                          : m_Cell;
    // Three columns in a width of 320 with a spacing of 10 narrow a wider cell to (320 + 10) / 3 -
    // 10 = 100.
    const Vec2 step = cell + m_Spacing;
    // The last cell has no spacing after it, and an empty block must not become negative.
    const Vec2 block = glm::max(cells * step - m_Spacing, 0.0f);
    // Resized before its Area is read, since the corner is measured from it.
    if (m_Fits)
        rect.SetSize(block);
    const Vec2 topLeft = rect.Area().min + (rect.Size() - block) * m_Alignment + Vec2(0, block.y);

    int index = 0;
    for (Node* child : GetNode().Children()) {
        if (!child->IsActiveSelf())
            continue;
        // Rows count downward while y points up.
        Vec2 center = topLeft + (Vec2(index % columns, index / columns) * step + cell * 0.5f) * Vec2(1, -1);
        if (Rect* own = child->Get<Rect>()) {
            if (m_FillCells)
                own->SetSize(cell);
            own->FollowAnchor();
            // Puts the middle of the child's Rect, rather than the node's own origin, in the
            // middle of the cell.
            center -= own->Area().Center();
        }
        child->SetLocalPosition({center, child->LocalPosition().z});
        ++index;
    }
    // Taken last, because a Rect that fits its block has just changed size.
    m_Placed = Fingerprint();
}

void Grid::OnLoaded() {
    if (m_Columns < 0)
        throw Failure("the number of columns cannot be negative");
    Reposition();
}

void Grid::OnLateUpdate(float) {
    if (m_Placed != Fingerprint())
        Reposition();
}

std::size_t Grid::Fingerprint() const {
    constexpr std::size_t Prime = 8191;
    const Vec2 size = Rect::Of(GetNode()).Size();
    std::size_t sum = std::hash<float>()(size.x) * Prime + std::hash<float>()(size.y);
    for (const Node* child : GetNode().Children())
        if (child->IsActiveSelf())
            sum = sum * Prime + std::hash<const Node*>()(child);
    // Multiplying at each step makes the order of the children count, so swapping two of them also
    // lays them out again.
    return sum;
}

} // namespace Engine
