/*
 * Hands out tween records, advances the running ones once per Update and takes back those that are
 * over. Start puts a free slot at the end of the running list, and Update drives the tweens that
 * no sequence owns, oldest first, so the younger of two writes last. Sweep then frees the ended
 * slots and raises their generation, which makes old handles miss in Find.
 */
#include "engine/tween/TweenPool.h"

#include "engine/base/Time.h"

namespace Engine {

Tween TweenPool::Start(const Object& target, float seconds, Ease ease, Motion motion) {
    TweenPool& pool = Self();
    if (pool.m_Free.empty()) {
        pool.m_Free.push_back(static_cast<std::uint32_t>(pool.m_Slots.size()));
        pool.m_Slots.emplace_back();
    }
    const std::uint32_t index = pool.m_Running.emplace_back(pool.m_Free.back());
    pool.m_Free.pop_back();

    Slot& slot = pool.m_Slots[index];
    slot.state.target = &target;
    // A negative duration becomes 0, and such a tween completes at its first step after the delay.
    slot.state.duration = seconds > 0 ? seconds : 0;
    slot.state.ease = ease;
    slot.state.motion = std::move(motion);
    slot.state.motion.seed = pool.m_Seeds.Bits();
    return {index, slot.generation};
}

TweenState* TweenPool::Find(Tween tween) {
    if (!Exists() || tween.m_Slot >= Self().m_Slots.size())
        return nullptr;
    Slot& slot = Self().m_Slots[tween.m_Slot];
    return slot.generation == tween.m_Generation && slot.state.IsLive() ? &slot.state : nullptr;
}

// Without a successor every rotation of the node ends. With one, those still waiting to begin are
// spared too; they end their own rivals when they begin.
void TweenPool::EndTurns(const Node& node, const TweenState* successor) {
    ForEachOf(node, [successor](TweenState& state) {
        // The steps of one sequence follow each other; none is a rival.
        const bool spared =
            successor && (&state == successor || !state.begun || (state.owner && state.owner == successor->owner));
        if (state.motion.IsTurn() && !spared)
            state.End();
    });
}

void TweenPool::Update() {
    // The count is taken beforehand, so a tween started by a callback first moves in the next
    // Update. The list may grow meanwhile, hence the access by index.
    for (std::size_t i = 0, count = m_Running.size(); i < count; ++i) {
        TweenState& state = m_Slots[m_Running[i]].state;
        if (state.owner)
            continue;
        state.elapsed += state.unscaled ? Time::UnscaledDelta() : Time::Delta();
        state.Seek(state.elapsed);
        // Also marks a tween whose target is gone, as Sweep goes by `ended` alone.
        if (!state.IsLive())
            state.End();
    }
    Sweep();
}

void TweenPool::Sweep() {
    std::erase_if(m_Running, [this](std::uint32_t index) {
        Slot& slot = m_Slots[index];
        // A sequence points at its members, so they stay for as long as it does.
        const TweenState* outermost = &slot.state;
        while (outermost->owner)
            outermost = outermost->owner;
        if (!outermost->ended)
            return false;
        m_Free.push_back(index);
        ++slot.generation;
        return true;
    });
    // Records are cleared only after the pass above, because members still look up their owner's
    // `ended` there. The newly freed slots lie at the back of the list, so the loop stops at the
    // first one already cleared.
    for (auto index = m_Free.rbegin(); index != m_Free.rend() && m_Slots[*index].state.ended; ++index)
        m_Slots[*index].state = {};
}

} // namespace Engine
