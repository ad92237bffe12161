/*
 * Turns elapsed time into a share between 0 and 1, eases it and lets the subclass write the value
 * to its node. Play resets the clock and shows the first value before enabling the component;
 * OnUpdate then moves the clock on. Only the Once style reaches Finish, which disables the tweener
 * before it tells the receiver and then the listeners of Finished.
 */
#include "engine/tween/Tweener.h"

#include "engine/base/Time.h"
#include "engine/scene/Type.h"
#include "engine/tween/NodeProperty.h"

namespace Engine {
namespace {

// Stores the present value on the first call and returns that one ever after, so later runs start
// from the same rest and do not drift.
template <class T>
T Remembered(std::optional<T>& first, T present) {
    return first ? *first : first.emplace(present);
}

} // namespace

void Tweener::Describe(Type<Tweener>& type) {
    type.Field("delay", &Tweener::m_Delay);
    type.Field("duration", &Tweener::m_Duration);
    type.Field("ease", &Tweener::m_Ease);
    type.Field("style", &Tweener::m_Style);
    type.Field("unscaled", &Tweener::m_Unscaled);
    type.Field("phase", &Tweener::m_Phase);
    type.Event("Finished", &Tweener::Finished);
    type.Method("PlayForward", &Tweener::PlayForward);
    type.Method("PlayBackward", &Tweener::PlayBackward);
}

void Tweener::Play(bool forward) {
    m_Forward = forward;
    m_Elapsed = 0;
    ShowPresent();
    SetEnabled(true);
}

void Tweener::SetFinishCall(Node* receiver, std::string_view method) {
    m_Receiver = receiver;
    m_FinishMethod = method;
}

void Tweener::OnUpdate(float delta) {
    m_Elapsed += m_Unscaled ? Time::UnscaledDelta() : delta;
    ShowPresent();
    if (m_Style == Style::Once && m_Elapsed >= m_Delay + m_Duration)
        Finish();
}

void Tweener::ShowPresent() {
    const double time = m_Elapsed - m_Delay;
    // Counts runs since the delay ended; without a duration it jumps from 0 to 1. PingPong folds
    // the count: 0.25 stays 0.25, while 1.25 gives 1 - |1 - 1.25| = 0.75, on the way back. During
    // the delay a repeating tweener stands at its phase.
    double runs = time <= 0 ? 0 : m_Duration > 0 ? time / m_Duration : 1;
    if (m_Style == Style::Loop)
        runs = std::fmod(runs + m_Phase, 1);
    else if (m_Style == Style::PingPong)
        runs = 1 - std::abs(1 - std::fmod(runs + m_Phase, 2));
    // Backward mirrors the share before easing, so the same curve is traced in reverse.
    Show(Eased(m_Ease, static_cast<float>(m_Forward ? runs : 1 - runs)));
}

void Tweener::Finish() {
    // First, so that a listener can start the next run.
    SetEnabled(false);
    // Enabling the component again without Play thus starts a new run from the beginning, delay
    // included.
    m_Elapsed = 0;
    // The name is passed as a copy, so the called method may itself use SetFinishCall.
    if (m_Receiver && !m_FinishMethod.empty())
        m_Receiver->Call(std::string(m_FinishMethod));
    Finished.Raise();
}

void VectorTweener::Describe(Type<VectorTweener>& type) {
    type.Field("from", &VectorTweener::m_From);
    type.Field("to", &VectorTweener::m_To);
    type.Field("relative", &VectorTweener::m_Relative);
}

void PositionTweener::Show(float share) {
    const Vec3 rest = m_Relative ? Remembered(m_Rest, GetNode().LocalPosition()) : Vec3(0);
    GetNode().SetLocalPosition(rest + At(share));
}

void RotationTweener::Show(float share) {
    const Quat rest = m_Relative ? Remembered(m_Rest, GetNode().LocalRotation()) : Quat();
    // The angles are blended, not the quaternions, so 0 to 360 makes a whole turn instead of none.
    GetNode().SetLocalRotation(rest * FromEuler(At(share)));
}

void ScaleTweener::Show(float share) {
    // Scale is relative by multiplication: a node resting at 2 with a value of 1.5 is shown at 3.
    const Vec3 rest = m_Relative ? Remembered(m_Rest, GetNode().LocalScale()) : Vec3(1);
    GetNode().SetLocalScale(rest * At(share));
}

void AlphaTweener::Describe(Type<AlphaTweener>& type) {
    type.Field("from", &AlphaTweener::m_From);
    type.Field("to", &AlphaTweener::m_To);
}

void AlphaTweener::Show(float share) { NodeProperty::Alpha.set(GetNode(), Packed(glm::mix(m_From, m_To, share))); }

} // namespace Engine
