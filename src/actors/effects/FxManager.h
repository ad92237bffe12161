/// Shows the pooled visual effects, and the two that cover the screen.
#pragma once

#include "core/Common.h"
#include "core/EnumDefine.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Quoril {

class FxManager {
public:
    /// Finds the scene's own effects; a scene calls it when it starts.
    static void Reset();

    /// The effect's node, or null when there is no such effect. Only a hero effect with a parent turns to `dir`.
    /// A life time of 0 lets the effect play out.
    static Node* PlayEff(int effId, Vec3 position, Vec3 dir, float lifeTimeMax = 0, EffT effT = EffT::PublicEffect);
    /// Plays a public number effect and gives it its value.
    static void PlayNumber(int effId, Vec3 position, int value);
    /// Returns the effect to its pool; false for null.
    static bool StopEff(Node* eff);
    /// Stops every effect that is attached to `owner` or to anything below it.
    static void StopEffsBelow(Node& owner);

    static void SetAttackedAnim(Engine::Animator* animator, std::string_view triggerName);
    /// The screen's answer to a hit on the player's hero.
    static void PlayAttackedEff();
    /// The flourish at the start of a skill.
    static void PlayHeroSkillEff();
};

} // namespace Quoril
