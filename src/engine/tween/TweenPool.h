/// Keeps and runs the tweens. Their records are used again, so starting one allocates nothing once the pool is warm.
#pragma once

#include "engine/base/Random.h"
#include "engine/base/Service.h"
#include "engine/tween/TweenState.h"

#include <deque>

namespace Engine {

class TweenPool : public Service<TweenPool> {
public:
    static Tween Start(const Object& target, float seconds, Ease ease, Motion motion = {});
    /// Null once the tween is over.
    static TweenState* Find(Tween tween);

    /// Ends the rotations of `node`: all, or those that `successor` takes over from.
    static void EndTurns(const Node& node, const TweenState* successor = nullptr);

    template <class Visit>
    static void ForEachOf(const Object& target, Visit visit) {
        for (const std::uint32_t slot : Self().m_Running)
            if (TweenState& state = Self().m_Slots[slot].state; !state.ended && state.target == &target)
                visit(state);
    }

    void Update();

private:
    struct Slot {
        TweenState state;
        std::uint32_t generation = 1;
    };

    void Sweep();

    // Records keep their address, so a callback may start tweens while its own is being run.
    std::deque<Slot> m_Slots;
    std::vector<std::uint32_t> m_Free;
    /// Oldest first.
    std::vector<std::uint32_t> m_Running;
    RandomStream m_Seeds;
};

} // namespace Engine
