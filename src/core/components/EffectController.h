/// Answers a clip's events with effects, sounds and animator values, which the events name by their place in a list.
#pragma once

#include "core/Common.h"

namespace Engine {
class Animator;
class AudioClip;
} // namespace Engine

namespace Quoril {

class EffectController : public Engine::Component {
public:
    /// An entry meant only for the target is skipped.
    enum class EffectTarget { self, target, all };

    struct EffectEvent {
        static void Describe(Engine::Type<EffectEvent>& type);

        Asset<Engine::Template> effect;
        /// Where the effect appears; without it, at the controller.
        Ref<Node> target;
        bool rotateAlignTarget = false;
        EffectTarget effectType = EffectTarget::self;
    };

    struct SoundEvent {
        static void Describe(Engine::Type<SoundEvent>& type);

        Asset<Engine::AudioClip> sound;
        EffectTarget effectType = EffectTarget::self;
    };

    struct AnimEvent {
        static void Describe(Engine::Type<AnimEvent>& type);

        std::string propertyName;
        int value = 0;
        EffectTarget effectType = EffectTarget::self;
    };

    static void Describe(Engine::Type<EffectController>& type);

    void TriggerEffect(int id);
    void TriggerSound(int id);
    void TriggerAnimation(int id);

    void OnStart() override;

private:
    std::vector<EffectEvent> EffectEvents;
    std::vector<SoundEvent> SoundEvents;
    std::vector<AnimEvent> AnimEvents;
    Ref<Engine::Animator> mAnimator;
};

} // namespace Quoril
