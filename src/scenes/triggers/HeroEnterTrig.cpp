/*
 * Watches a box for heroes by way of the collider callbacks. Check_Update switches the box on,
 * entries and exits keep m_EnterHeros up to date, and once enough heroes are inside, ProcAction
 * waits out the delay, fires the list and switches the node off.
 */
#include "scenes/triggers/HeroEnterTrig.h"

#include "actors/characters/BaseHero.h"
#include "actors/rules/PlayerHelper.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Type.h"

namespace Quoril {

void HeroEnterTrig::Describe(Engine::Type<HeroEnterTrig>& type) {
    type.Field("m_initState", &HeroEnterTrig::m_initState);
    type.Field("m_CheckT", &HeroEnterTrig::m_CheckT);
    type.Field("m_ActionDelay", &HeroEnterTrig::m_ActionDelay);
    type.Field("m_ActionTriggers", &HeroEnterTrig::m_ActionTriggers);
}

void HeroEnterTrig::Init() {
    BaseTrigger::Init();
    m_EnterHeros.clear();
    m_BoxCol = GetNode().Get<Engine::BoxCollider>();
    // Without a box no state is registered, so Check_Update, which uses m_BoxCol without a test,
    // cannot run even after OnAction.
    if (!m_BoxCol)
        return Log::Error("Not Found BoxCollider");
    RegistState(eState::Check, nullptr, &HeroEnterTrig::Check_Update);
    RegistState(eState::ProcAction, nullptr, &HeroEnterTrig::ProcAction_Update);
    ChangeState(m_initState);
}

void HeroEnterTrig::OnAction() {
    // A hero who is inside already would otherwise have to leave and come back.
    OnRefresh();
    ChangeState(eState::Check);
}

void HeroEnterTrig::OnRefresh() {
    // List and box are reset together: switching the box on again reports the heroes inside anew,
    // and an old entry would count one of them twice.
    m_EnterHeros.clear();
    if (m_BoxCol)
        m_BoxCol->SetEnabled(false);
}

// Switching the box on reports whoever stands in it.
void HeroEnterTrig::Check_Update() { m_BoxCol->SetEnabled(true); }

void HeroEnterTrig::ProcAction_Update(float delta) {
    // With a delay of 0 the list fires on the first update in this state.
    if (!TickStateTimer(delta, m_ActionDelay))
        return;
    FireActions(m_ActionTriggers);
    GetNode().SetActive(false);
}

bool HeroEnterTrig::IsWatched(const Node& other) const {
    const BaseHero* hero = other.Get<BaseHero>();
    return IsInState(eState::Check) && hero && !hero->IsDead();
}

void HeroEnterTrig::OnTriggerEnter(Engine::Collider& other) {
    if (!IsWatched(other.GetNode()))
        return;
    m_EnterHeros.emplace_back(&other.GetNode());
    // With All and three living heroes, the first two entries change nothing and the third gives 3
    // == 3.
    if (m_CheckT == eCheckType::One || std::ssize(m_EnterHeros) == PlayerHelper::GetAliveHeroCount())
        ChangeState(eState::ProcAction);
}

void HeroEnterTrig::OnTriggerExit(Engine::Collider& other) {
    if (IsWatched(other.GetNode()))
        std::erase(m_EnterHeros, &other.GetNode());
}

} // namespace Quoril
