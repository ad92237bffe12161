/*
 * Changes a tween's settings through its handle and builds sequences out of tweens. The record is
 * looked up in the pool at each call; if the tween is over, nothing changes and the chain goes on
 * with the same handle. Append and Join leave it to Adopt to tie a member to the sequence's record
 * and to lengthen the sequence.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenPool.h"

namespace Engine {
namespace {

// Reads the member's length now, so its delay and loops must be set before it is added. Append two
// tweens of 2 s, the second with a delay of 0.5 s: they get offsets 0 and 2, and the sequence
// lasts 4.5 s.
void Adopt(TweenState& sequence, TweenState* member, double offset) {
    // A tween has one owner at most; adding it a second time is ignored.
    if (!member || member->owner || member == &sequence)
        return;
    member->owner = &sequence;
    member->offset = offset;
    sequence.members.push_back(member);
    sequence.duration = std::max(sequence.duration, offset + member->Length());
}

} // namespace

TweenState* Tween::Find() const { return TweenPool::Find(*this); }

Tween Tween::SetEase(Ease ease) const {
    if (TweenState* state = Find())
        state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (TweenState* state = Find())
        state->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
    if (TweenState* state = Find()) {
        state->loops = count;
        state->loop = loop;
    }
    return *this;
}

Tween Tween::SetUnscaled() const {
    if (TweenState* state = Find())
        state->unscaled = true;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (TweenState* state = Find())
        state->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() const {
    if (TweenState* state = Find())
        state->End();
}

Sequence Sequence::Append(Tween tween) const {
    if (TweenState* state = Find())
        Adopt(*state, tween.Find(), state->duration);
    return *this;
}

Sequence Sequence::Join(Tween tween) const {
    // An empty sequence has no last member to join, so the tween starts at 0.
    if (TweenState* state = Find())
        Adopt(*state, tween.Find(), state->members.empty() ? 0 : state->members.back()->offset);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    const TweenState* state = Find();
    return state ? Append(TweenPool::Start(*state->target, seconds, Ease::Linear)) : *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    const TweenState* state = Find();
    // A tween without duration completes as soon as the sequence reaches it, and that fires the
    // callback.
    return state ? Append(TweenPool::Start(*state->target, 0, Ease::Linear).OnComplete(std::move(callback))) : *this;
}

} // namespace Engine
