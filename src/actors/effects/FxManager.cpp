/*
 * Issues effects from their pools, sets them up through calls by name, and detaches and pays them
 * back when they are stopped. The skill flourish and the hit animation are static state shared by
 * all callers: Reset finds the first and SetAttackedAnim supplies the second. Until then, playing
 * either does nothing.
 */
#include "actors/effects/FxManager.h"

#include "actors/effects/BaseEff.h"
#include "actors/effects/EffectManager.h"
#include "actors/pools/ObjectManager.h"
#include "engine/animation/Animator.h"
#include "hud/labels/NumEff.h"
#include "hud/labels/NumberPlacer.h"

namespace Quoril {
namespace {

ParticleGroup s_SkillEff;
Ref<Engine::Animator> s_AttackedAnimator;
std::string s_AttackedTrigger;

} // namespace

void FxManager::Reset() {
    NumberPlacer::Reset();
    if (Node* skillStart = Node::Find("PF_Eff_CH_SkillStart"))
        s_SkillEff.Collect(*skillStart);
}

Node* FxManager::PlayEff(int effId, Vec3 position, Vec3 dir, float lifeTimeMax, EffT effT) {
    Node* effect = ObjectManager::IssueEff(effId, effT);
    if (!effect)
        return nullptr;
    const EffectInfo* info = ObjectManager::GetEffInfo(effId, effT);
    Node* parent = info ? info->m_effParent.Get() : nullptr;
    // A parent from the effect's entry wins over the position that the caller asked for.
    effect->Call("Enable", parent ? parent->Position() : position);
    if (parent && info->m_bLookDirection)
        effect->Call("Look", dir);
    if (parent && info->m_bFollowing)
        effect->SetParent(parent);
    // Passed on every issue, 0 included, since Enable does not reset it and a reused effect would
    // otherwise keep the life time of its last showing.
    effect->Call("SetLifeTimeMax", lifeTimeMax);
    return effect;
}

void FxManager::PlayNumber(int effId, Vec3 position, int value) {
    Node* number = PlayEff(effId, position, Engine::Axis::Forward);
    if (!number)
        return;
    number->Call("SetValue", value);
    if (NumEff* digits = number->Get<NumEff>())
        NumberPlacer::Place(*digits);
}

bool FxManager::StopEff(Node* eff) {
    if (!eff)
        return false;
    // Detaching comes first and also covers an effect that has already ended. StopEffsBelow relies
    // on this: an effect left attached would be found again and its loop would not finish.
    eff->SetParent(nullptr);
    // One that has ended by itself is back in its pool already.
    if (const BaseEff* script = eff->IsActiveSelf() ? eff->Get<BaseEff>() : nullptr)
        ObjectManager::PayBackEff(script->GetId(), *eff, script->GetEffT());
    return true;
}

void FxManager::StopEffsBelow(Node& owner) {
    // Only a pool gives an effect its uid; any other is a part of the owner's template, and stays.
    const auto isAttached = [&owner](const Node& node) {
        const BaseEff* effect = &node == &owner ? nullptr : node.Get<BaseEff>();
        return effect && effect->GetUid() != 0;
    };
    // Searches afresh after each stop, because stopping an effect takes it out of the tree being
    // searched.
    while (Node* effect = owner.FindIf(isAttached, Engine::Search::All))
        StopEff(effect);
}

void FxManager::SetAttackedAnim(Engine::Animator* animator, std::string_view triggerName) {
    s_AttackedAnimator = animator;
    s_AttackedTrigger = triggerName;
}

void FxManager::PlayAttackedEff() {
    // The animator may be unset, in which case the hit goes unanswered on the screen.
    if (s_AttackedAnimator)
        s_AttackedAnimator->SetTrigger(s_AttackedTrigger);
}

void FxManager::PlayHeroSkillEff() { s_SkillEff.Play(); }

} // namespace Quoril
