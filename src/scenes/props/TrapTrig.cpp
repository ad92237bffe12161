/*
 * Works a trap in two parts: TrapTrig notices the hero and times the strike, while DiCiTrig deals
 * the blow when a hero enters its own collider. They meet in SetSpikes, which switches the box
 * colliders of the trap's children on for the strike and off again.
 */
#include "scenes/props/TrapTrig.h"

#include "actors/characters/BaseHero.h"
#include "actors/messages/SendObjMsgHelper.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Type.h"

namespace Quoril {
namespace {

constexpr float StrikeTime = 0.2f;
constexpr float LingerTime = 1;
constexpr Blow SpikeBlow{.forceScalar = 10, .damageRate = 5, .attEffType = AttackedEffT::STF};

} // namespace

void TrapTrig::Describe(Engine::Type<TrapTrig>& type) { type.Field("up_time", &TrapTrig::up_time); }

void TrapTrig::OnTriggerEnter(Engine::Collider& other) {
    if (other.GetNode().Get<BaseHero>())
        Run(Spring());
}

// With the default up_time the strike starts 0.5 seconds after the step, ends at 0.7, and "state2"
// follows at 1.7.
Engine::Routine TrapTrig::Spring() {
    Animate("state1");
    co_await Engine::Seconds(up_time);
    SetSpikes(true);
    Animate("Hit");
    co_await Engine::Seconds(StrikeTime);
    SetSpikes(false);
    co_await Engine::Seconds(LingerTime);
    Animate("state2");
}

void TrapTrig::Animate(std::string_view trigger) {
    for (auto* anim : GetNode().GetAllBelow<Engine::Animator>())
        anim->SetTrigger(trigger);
}

void TrapTrig::SetSpikes(bool hurting) const {
    // Looks at direct children only, so a spike nested deeper is not switched, although Animate
    // reaches animators at every depth.
    for (const Node* child : GetNode().Children())
        if (auto* spike = child->Get<Engine::BoxCollider>())
            spike->SetEnabled(hurting);
}

void DiCiTrig::Describe(Engine::Type<DiCiTrig>& type) {
    type.Field("level", &DiCiTrig::SetLevel);
    // The value goes into the character's ATT base status instead of a field, because the trap
    // attacks as a character.
    type.Field("attack", [](DiCiTrig& self, const Engine::Reader& value) {
        self.SetStatusBase(BaseStatT::ATT, value.As<float>());
    });
}

void DiCiTrig::OnTriggerEnter(Engine::Collider& other) {
    if (auto* hero = other.GetNode().Get<BaseHero>(); hero && hero->IsPossibleAttacked())
        SendObjMsgHelper::SendMsg_Attacked(*hero, *this, SpikeBlow);
}

} // namespace Quoril
