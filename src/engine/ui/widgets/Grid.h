/// Sets the active children of its node in rows of equal cells, from the top left, and keeps them so as they come and
/// go.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Grid : public Component {
public:
    static void Describe(Type<Grid>& type);

    /// Places the children now, rather than at the end of the frame's updates.
    void Reposition();

    void OnLoaded() override;
    void OnEnable() override { Reposition(); }
    void OnLateUpdate(float delta) override;

private:
    /// Changes with whatever moves the cells.
    std::size_t Fingerprint() const;

    Vec2 m_Cell{100};
    Vec2 m_Spacing;
    /// Where the block of cells sits in the Rect.
    Vec2 m_Alignment{0.5f};
    /// 0 for a single row.
    int m_Columns = 0;
    /// The Rect takes the size of the block, as the content of a Scroll must.
    bool m_Fits = false;
    /// Each child takes the size of its cell, so that none reaches into the next; and where the cells would not fit in
    /// the Rect, they narrow until they do.
    bool m_FillCells = false;
    std::size_t m_Placed = 0;
};

} // namespace Engine
