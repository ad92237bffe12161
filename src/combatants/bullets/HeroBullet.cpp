/*
 * Adds box opening, chain lightning and repeated hits to the base bullet. Entering a collider
 * pierces an enemy or opens a box, and the first pierced enemy can start a chain that runs to its
 * end within that one call. For a multi-hit bullet, UpdateObj switches the sphere on and off while
 * OnTriggerStay hits what it overlaps. Enable empties the list of chained enemies, so one flight's
 * marks don't carry over into the next.
 */
#include "combatants/bullets/HeroBullet.h"

#include "actors/characters/BaseMonster.h"
#include "actors/effects/FxManager.h"
#include "actors/rules/PlayerHelper.h"
#include "combatants/Contacts.h"
#include "combatants/bullets/BulletCtrl.h"
#include "combatants/bullets/ChainEff.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Type.h"

namespace Quoril {
namespace {

/// Within each pulse the sphere is on from the first time until the second.
constexpr float PulseOnTime = 0.07f, PulseTime = 0.1f;
constexpr float LinkLifeTime = 0.5f;

} // namespace

void HeroBullet::Describe(Engine::Type<HeroBullet>& type) {
    type.Field("m_IsMultiHit", &HeroBullet::m_IsMultiHit);
    type.Field("m_ChainAttCnt", &HeroBullet::m_ChainAttCnt);
    type.Field("m_ChainAttRange", &HeroBullet::m_ChainAttRange);
    type.Field("m_ChainEffId", &HeroBullet::m_ChainEffId);
    type.Field("m_ChainNodeEffId", &HeroBullet::m_ChainNodeEffId);
}

void HeroBullet::Enable(Vec3 pos) {
    BaseBullet::Enable(pos);
    m_ChainAttObjs.clear();
    // Starts at the end of a pulse, so the first update of a multi-hit bullet switches the sphere
    // off and begins the count from 0.
    m_time = PulseTime;
}

void HeroBullet::UpdateObj(float delta) {
    BaseBullet::UpdateObj(delta);
    if (!m_IsMultiHit)
        return;
    // Switched on first, so that even a long frame gives its pulse to the next step of physics.
    if ((m_time += delta) > PulseOnTime)
        m_SphereCol->SetEnabled(true);
    // With steps of 0.03 the timer reads 0.03, 0.06, 0.09 and 0.12: the sphere goes on at the
    // third step and off at the fourth.
    if (m_time > PulseTime) {
        m_SphereCol->SetEnabled(false);
        m_time = 0;
    }
}

void HeroBullet::OnTriggerEnter(Engine::Collider& other) {
    if (BaseCharacter* enemy = Contacts::Enemy(other, m_ShooterTeamId)) {
        // Pierce has to run first, as the count is read after it; a second enemy finds the count
        // past 1 and starts no chain.
        if (Pierce(*enemy) && m_CurPierceCount == 1 && m_ChainAttCnt > 0)
            ReleaseChain(*enemy);
    } else if (!m_bRererveRemove && Contacts::OpenBox(other)) {
        m_bRererveRemove = true;
    }
}

void HeroBullet::OnTriggerStay(Engine::Collider& other) {
    if (BaseCharacter* enemy = m_IsMultiHit ? Contacts::Enemy(other, m_ShooterTeamId) : nullptr)
        Hit(*enemy);
}

// Every jump looks from the bullet, so the chain reaches the monsters nearest to the first impact.
void HeroBullet::ReleaseChain(BaseCharacter& first) {
    // Marked before the first search, which is handed the list. With m_ChainAttCnt at 3 the chain
    // joins up to 4 enemies, this one included.
    MarkChained(first);
    BaseCharacter* current = &first;
    for (int jump = 0; jump < m_ChainAttCnt; ++jump) {
        BaseMonster* next = nullptr;
        PlayerHelper::GetNearEnemyDistance(m_ShooterTeamId, GetNode(), m_ChainAttRange, next, m_ChainAttObjs);
        if (!next)
            return;
        ShowLink(*current, *next);
        MarkChained(*next);
        if (const auto* ctrl = AwakeCtrl<BulletCtrl>())
            ctrl->OnChainAttackHit(*next);
        current = next;
    }
}

void HeroBullet::MarkChained(BaseCharacter& enemy) {
    if (m_ChainNodeEffId >= 0)
        enemy.PlayAttackedEff(enemy.Position(), m_ChainNodeEffId, EffT::HeroEffect);
    // Listed even when no effect is played, because the next search depends on the entry.
    m_ChainAttObjs.emplace_back(&enemy.GetNode());
}

void HeroBullet::ShowLink(BaseCharacter& from, BaseCharacter& to) const {
    Node* effect =
        m_ChainEffId >= 0 ? FxManager::PlayEff(m_ChainEffId, {}, m_Direction, LinkLifeTime, EffT::HeroEffect) : nullptr;
    if (auto* link = effect ? effect->Get<ChainEff>() : nullptr)
        link->SetChainInfo(from, to);
}

} // namespace Quoril
