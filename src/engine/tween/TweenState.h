/// One tween as the pool keeps it: a motion or a list of other tweens, and its timing.
#pragma once

#include "engine/tween/Motion.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Engine {

struct TweenState {
    bool IsLive() const { return !ended && target; }
    /// The time from its start to its end. In a sequence, an endless tween plays once.
    double Length() const { return delay + duration * std::max(loops, 1); }

    /// Shows the tween as it is `time` seconds after its start, and completes it if that is past its end.
    void Seek(double time);
    void End();

    Ref<const Object> target;
    Motion motion;
    double delay = 0;
    /// Of one pass.
    double duration = 0;
    Ease ease = Ease::Linear;
    int loops = 1;
    Loop loop = Loop::Restart;
    bool unscaled = false;
    std::function<void()> onComplete;

    /// The sequence that runs this tween, and when it starts there.
    TweenState* owner = nullptr;
    double offset = 0;
    std::vector<TweenState*> members;

    double elapsed = 0;
    int pass = 0;
    float shown = 0;
    bool begun = false;
    bool complete = false;
    bool ended = false;

private:
    void ShowPass(float share);
    void Show(float share);
    void Rewind();
};

} // namespace Engine
