/// Finds what each trigger touches in a step, compares that with the step before, and tells the components.
#pragma once

#include "engine/base/ActiveList.h"
#include "engine/physics/Collider.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Engine {

class Space;

/// Triggers stay outside Bullet's worlds and ask them, since its own overlap lists are a step late and know only boxes.
class Triggers {
public:
    Triggers(Space& scenery, Space& moving) : m_Scenery(scenery), m_Moving(moving) {}

    ActiveList<Shape>& Shapes() { return m_Shapes; }

    /// Exits come first, then enters, then stays; each by the order in which the triggers were switched on, and for one
    /// trigger from the nearest collider to the farthest.
    void Step();

private:
    struct Touch {
        /// The serials of the trigger and the other, which change when either is switched on again.
        std::pair<std::uint64_t, std::uint64_t> key;
        Ref<Collider> trigger;
        Ref<Collider> other;
        float distance;
    };

    using Callback = void (Component::*)(Collider&);

    void Sense(Shape& trigger);
    void SenseAt(Shape& trigger, Vec3 offset, Vec3 origin);
    void Tell(Callback callback);
    static bool StillHolds(const Touch& touch);

    Space& m_Scenery;
    Space& m_Moving;
    ActiveList<Shape> m_Shapes;
    /// Both are sorted by key.
    std::vector<Touch> m_Touches, m_Earlier;
    std::vector<Touch> m_News;
};

} // namespace Engine
