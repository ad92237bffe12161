#include "engine/render/assets/ChangedArea.h"

#include <algorithm>

namespace Engine {
namespace {

/// What joining two boxes would send that neither holds, or a negative amount where they overlap.
std::int64_t Waste(const ChangedArea::Box& a, const ChangedArea::Box& b) {
    return a.Union(b).Area() - a.Area() - b.Area();
}

} // namespace

std::int64_t ChangedArea::Box::Area() const {
    const glm::ivec2 size = glm::max(max - min, 0);
    return std::int64_t{size.x} * size.y;
}

ChangedArea::Box ChangedArea::Box::Union(const Box& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
}

void ChangedArea::Add(Box box) {
    if (box.Area() == 0)
        return;
    // Letters written side by side along a shelf of the atlas join up; a box on another shelf stays apart.
    for (auto joined = m_Boxes.begin(); joined != m_Boxes.end();) {
        if (Waste(*joined, box) > std::min(joined->Area(), box.Area())) {
            ++joined;
            continue;
        }
        box = box.Union(*joined);
        m_Boxes.erase(joined);
        joined = m_Boxes.begin();
    }
    m_Boxes.push_back(box);
    while (m_Boxes.size() > MostBoxes) {
        std::pair best{m_Boxes.begin(), m_Boxes.begin() + 1};
        for (auto a = m_Boxes.begin(); a != m_Boxes.end(); ++a)
            for (auto b = a + 1; b != m_Boxes.end(); ++b)
                if (Waste(*a, *b) < Waste(*best.first, *best.second))
                    best = {a, b};
        *best.first = best.first->Union(*best.second);
        m_Boxes.erase(best.second);
    }
}

ChangedArea::Box ChangedArea::Bounds() const {
    if (m_Boxes.empty())
        return {};
    Box bounds = m_Boxes.front();
    for (const Box& box : m_Boxes)
        bounds = bounds.Union(box);
    return bounds;
}

} // namespace Engine
