/*
 * Plays an upgrade's outcome as a timed chain: Visualize starts the sound and two sparks, a tween
 * sequence waits for them, and its last callback runs ShowResult. That callback stops the sparks,
 * plays a burst at the end point and hands over to one of two MergeResultPopup objects. The
 * outcome is already decided when it comes in, and nothing here changes it. The popups run on
 * their own tween and report through their callback.
 */
#include "lobby/forge/UpgradeVisualizer.h"

#include "actors/sound/SoundManager.h"
#include "core/text/TranslatedTextView.h"
#include "core/util/Numbers.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Type.h"
#include "lobby/rewards/Pop.h"

namespace Quoril {

using Engine::ParticleSystem;
using Engine::Tweens;

namespace {

// Moves the emitter before playing it, so that the effect begins at the point. The returned node
// is the emitter's own, which lets the caller tween the effect while it plays.
Node& PlayAt(ParticleSystem& particles, const Node& point) {
    particles.GetNode().SetPosition(point.Position());
    particles.Play();
    return particles.GetNode();
}

} // namespace

void MergeResultPopup::Describe(Engine::Type<MergeResultPopup>& type) {
    type.Field("_transitDuration", &MergeResultPopup::_transitDuration);
    type.Field("_showDuration", &MergeResultPopup::_showDuration);
    type.Field("_damageParamName", &MergeResultPopup::_damageParamName);
    type.Field("_endSize", &MergeResultPopup::_endSize);
    type.Field("_paramsTextView", &MergeResultPopup::_paramsTextView);
}

void MergeResultPopup::Show(std::function<void()> onShowed) {
    Pop::InAndOut(GetNode(), _endSize, _transitDuration, _showDuration).OnComplete(std::move(onShowed));
}

// Fills in the number before the popup starts to appear. The damage is rounded to a whole number,
// halves away from zero: 12.4 shows as 12 and 12.5 as 13.
void MergeResultPopup::Show(float damageAddition, std::function<void()> onShowed) {
    _paramsTextView->SetParam(_damageParamName, Grouped(std::llround(damageAddition)));
    Show(std::move(onShowed));
}

void UpgradeVisualizer::Describe(Engine::Type<UpgradeVisualizer>& type) {
    type.Field("_leftPoint", &UpgradeVisualizer::_leftPoint);
    type.Field("_rightPoint", &UpgradeVisualizer::_rightPoint);
    type.Field("_endPoint", &UpgradeVisualizer::_endPoint);
    type.Field("_trailParticle1", &UpgradeVisualizer::_trailParticle1);
    type.Field("_trailParticle2", &UpgradeVisualizer::_trailParticle2);
    type.Field("_successBlowParticle", &UpgradeVisualizer::_successBlowParticle);
    type.Field("_failBlowParticle", &UpgradeVisualizer::_failBlowParticle);
    type.Field("_trailDuration", &UpgradeVisualizer::_trailDuration);
    type.Field("_delay", &UpgradeVisualizer::_delay);
    type.Field("_jumpPower", &UpgradeVisualizer::_jumpPower);
    type.Field("_successPopup", &UpgradeVisualizer::_successPopup);
    type.Field("_failPopup", &UpgradeVisualizer::_failPopup);
    type.Field("_soundIndex", &UpgradeVisualizer::_soundIndex);
}

// Returns at once; the result follows after _trailDuration plus _delay, which is 1 + 1 = 2 seconds
// with the default values.
void UpgradeVisualizer::Visualize(bool isSuccess, float damageAddition) {
    SoundManager::PlaySnd(_soundIndex);
    Node& left = PlayAt(*_trailParticle1, *_leftPoint);
    Node& right = PlayAt(*_trailParticle2, *_rightPoint);
    // This jump stays outside the sequence, so it runs alongside the right spark's jump. Both use
    // the same duration and therefore land together.
    Tweens::Jump(left, _endPoint->Position(), _jumpPower, 1, _trailDuration);
    // The steps run one after another. The callback copies both arguments, because Visualize has
    // long returned when it is called.
    Tweens::StartSequence(*this)
        .Append(Tweens::Jump(right, _endPoint->Position(), _jumpPower, 1, _trailDuration))
        .Append(Tweens::Shake(right, _delay))
        .AppendCallback([=, this] { ShowResult(isSuccess, damageAddition); });
}

void UpgradeVisualizer::ShowResult(bool isSuccess, float damageAddition) {
    _trailParticle1->Stop();
    _trailParticle2->Stop();
    PlayAt(isSuccess ? *_successBlowParticle : *_failBlowParticle, *_endPoint);
    MergeResultPopup& popup = isSuccess ? *_successPopup : *_failPopup;
    // The amount alone picks the overload: zero or less shows the popup without touching its
    // damage parameter.
    if (damageAddition > 0)
        popup.Show(damageAddition);
    else
        popup.Show();
}

} // namespace Quoril
