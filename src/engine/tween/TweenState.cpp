#include "engine/tween/TweenState.h"

#include "engine/tween/TweenPool.h"

#include <limits>

namespace Engine {

void TweenState::Seek(double time) {
    if (!IsLive())
        return;
    time -= delay;
    if (time < 0)
        return Rewind();
    if (!std::exchange(begun, true)) {
        if (motion.IsTurn())
            TweenPool::EndTurns(*motion.node, this);
        motion.Begin();
    }

    const int passes = std::max(loops, 1);
    const bool endless = loops == Tween::Forever && !owner;
    const bool over = duration <= 0 || (!endless && time >= duration * passes);
    if (over && complete)
        return;
    complete = over;

    // A sequence goes through the end of every pass, so that no callback is skipped.
    const int duePass = over ? passes - 1 : static_cast<int>(time / duration);
    for (; !members.empty() && pass < duePass && IsLive(); ++pass) {
        ShowPass(1);
        if (loop == Loop::Restart)
            std::for_each(members.rbegin(), members.rend(), std::mem_fn(&TweenState::Rewind));
    }
    pass = duePass;
    ShowPass(over ? 1 : static_cast<float>(time / duration - pass));

    if (!over || !IsLive())
        return;
    if (!owner)
        End();
    if (onComplete)
        onComplete();
}

void TweenState::End() {
    ended = true;
    for (TweenState* member : members)
        member->End();
}

void TweenState::ShowPass(float share) {
    const bool homeward = loop == Loop::Yoyo && pass % 2 == 1;
    Show(Eased(ease, homeward ? 1 - share : share));
}

void TweenState::Show(float share) {
    const bool backward = loop == Loop::Yoyo && share < shown;
    shown = share;
    if (members.empty())
        return motion.Show(share);
    // Rounding must not keep the last member from its end.
    const double time = share >= 1 ? std::numeric_limits<double>::infinity() : share * duration;
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        TweenState& member = *members[backward ? count - 1 - i : i];
        member.Seek(time - member.offset);
    }
}

/// Takes back what the tween has done, for a sequence that returns to a time before it.
void TweenState::Rewind() {
    if (!begun || !IsLive() || (shown == 0 && !complete))
        return;
    pass = 0;
    shown = 0;
    complete = false;
    std::for_each(members.rbegin(), members.rend(), std::mem_fn(&TweenState::Rewind));
    motion.Show(0);
}

} // namespace Engine
