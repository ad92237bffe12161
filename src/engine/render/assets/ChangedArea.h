/// The pixels of a picture written since a graphics card last saw them, kept as a few boxes. One box round two
/// letters written at opposite corners of an atlas page would send most of the page again.
#pragma once

#include "engine/math/Math.h"

#include <span>
#include <vector>

namespace Engine {

class ChangedArea {
public:
    /// From the corner `min` to just before `max`, in pixels.
    struct Box {
        glm::ivec2 min{0}, max{0};

        std::int64_t Area() const;
        Box Union(const Box& other) const;

        friend bool operator==(const Box&, const Box&) = default;
    };

    /// Sending many small boxes costs a call each; past this many, the two that join best become one.
    static constexpr std::size_t MostBoxes = 8;

    void Add(Box box);
    void Clear() { m_Boxes.clear(); }

    bool IsEmpty() const { return m_Boxes.empty(); }
    std::span<const Box> Boxes() const { return m_Boxes; }
    /// The one box round them all; empty if nothing changed.
    Box Bounds() const;

private:
    std::vector<Box> m_Boxes;
};

} // namespace Engine
