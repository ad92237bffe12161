/*
 * Plays entries from three lists that are registered as fields in Describe, next to the Trigger
 * methods that take an index into them. Each Trigger method looks its entry up through OwnEntry
 * and does nothing if it gets null. The animator is settled in OnStart, and only TriggerAnimation
 * needs it.
 */
#include "core/components/EffectController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "engine/ui/Ui.h"

namespace Quoril {
namespace {

// Gives null for an id outside the list as well as for an entry meant only for the target, so
// callers test one pointer. The range is checked before the entry is read. The pointer leads into
// the vector and must not be kept past a change to it.
template <class Entry>
const Entry* OwnEntry(const std::vector<Entry>& entries, int id) {
    const bool applies =
        id >= 0 && id < std::ssize(entries) && entries[id].effectType != EffectController::EffectTarget::target;
    return applies ? &entries[id] : nullptr;
}

} // namespace

void EffectController::EffectEvent::Describe(Engine::Type<EffectEvent>& type) {
    type.Field("effect", &EffectEvent::effect);
    type.Field("target", &EffectEvent::target);
    type.Field("rotateAlignTarget", &EffectEvent::rotateAlignTarget);
    type.Field("effectType", &EffectEvent::effectType);
}

void EffectController::SoundEvent::Describe(Engine::Type<SoundEvent>& type) {
    type.Field("sound", &SoundEvent::sound);
    type.Field("effectType", &SoundEvent::effectType);
}

void EffectController::AnimEvent::Describe(Engine::Type<AnimEvent>& type) {
    type.Field("propertyName", &AnimEvent::propertyName);
    type.Field("value", &AnimEvent::value);
    type.Field("effectType", &AnimEvent::effectType);
}

void EffectController::Describe(Engine::Type<EffectController>& type) {
    type.Field("EffectEvents", &EffectController::EffectEvents);
    type.Field("SoundEvents", &EffectController::SoundEvents);
    type.Field("AnimEvents", &EffectController::AnimEvents);
    type.Field("mAnimator", &EffectController::mAnimator);
    type.Method("TriggerEffect", &EffectController::TriggerEffect);
    type.Method("TriggerSound", &EffectController::TriggerSound);
    type.Method("TriggerAnimation", &EffectController::TriggerAnimation);
}

void EffectController::OnStart() {
    // An animator that is already set wins over the node's own. It may still be null afterwards,
    // which TriggerAnimation checks.
    if (!mAnimator)
        mAnimator = GetNode().Get<Engine::Animator>();
}

void EffectController::TriggerEffect(int id) {
    const EffectEvent* entry = OwnEntry(EffectEvents, id);
    if (!entry || !entry->effect)
        return;
    // Only the anchor's position, and its rotation if asked for, are handed over, not the node
    // itself.
    const Node& anchor = entry->target ? *entry->target : GetNode();
    entry->effect->Instantiate(anchor.Position(), entry->rotateAlignTarget ? anchor.Rotation() : Quat());
}

void EffectController::TriggerSound(int id) {
    if (const SoundEvent* entry = OwnEntry(SoundEvents, id))
        Engine::Ui::PlaySound(entry->sound);
}

void EffectController::TriggerAnimation(int id) {
    if (const AnimEvent* entry = OwnEntry(AnimEvents, id); entry && mAnimator)
        mAnimator->SetInt(entry->propertyName, entry->value);
}

} // namespace Quoril
