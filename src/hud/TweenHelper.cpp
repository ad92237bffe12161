/*
 * Finds or adds a tweener on a node, overwrites its settings and plays it, all in one call.
 */
#include "hud/TweenHelper.h"

#include "engine/scene/Type.h"
#include "engine/tween/Tweener.h"

namespace Quoril::TweenHelper {
namespace {

template <class Kind, class Value>
Kind& Prepare(Node& target, float duration, Value from, Value to, Node* eventTarget, std::string_view eventFunction) {
    // A tweener already on the node is taken over, so a second call replaces the range and finish
    // call of the first instead of adding a rival.
    Kind* present = target.Get<Kind>();
    Kind& tweener = present ? *present : target.Add<Kind>();
    tweener.m_From = from;
    tweener.m_To = to;
    tweener.m_Delay = 0;
    tweener.m_Duration = duration;
    tweener.m_Unscaled = false;
    tweener.SetFinishCall(eventTarget, eventFunction);
    return tweener;
}

} // namespace

void PlayAlpha(Node* target, bool forward, float duration, float from, float to, Node* eventTarget,
               std::string_view eventFunction, float delay) {
    if (!target)
        return;
    auto& tweener = Prepare<Engine::AlphaTweener>(*target, duration, from, to, eventTarget, eventFunction);
    // Comes after Prepare, which sets the delay to zero.
    tweener.m_Delay = delay;
    tweener.Play(forward);
}

void PlayAniEventScale(Node* target, bool forward, float duration, Vec3 from, Vec3 to, Node* eventTarget,
                       std::string_view eventFunction) {
    if (!target)
        return;
    auto& tweener = Prepare<Engine::ScaleTweener>(*target, duration, from, to, eventTarget, eventFunction);
    // Set at each call, as a tweener found on the node may carry another curve or style; PlayAlpha
    // leaves both as they are.
    tweener.m_Ease = Engine::Ease::OutSine;
    tweener.m_Style = Engine::Tweener::Style::Once;
    tweener.Play(forward);
}

} // namespace Quoril::TweenHelper
