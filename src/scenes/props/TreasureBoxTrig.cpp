/*
 * Counts blows on a chest and opens it at the fourth. Opening plays the animation, may book the
 * chest's removal, and pays gold if m_EffState is Box. A paid chest's id goes into the save, and
 * OnCreate hides a chest whose id is found there. BoxesInitializer calls Init on the chests in its
 * list.
 */
#include "scenes/props/TreasureBoxTrig.h"

#include "actors/effects/FxManager.h"
#include "core/defines/EffDefine.h"
#include "core/profile/ServerData.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/scene/Type.h"
#include "hud/counters/GameGoldTracker.h"
#include "scenes/BattleManager.h"

namespace Quoril {
namespace {

constexpr int BlowsToOpen = 4;

} // namespace

void TreasureBoxTrig::Describe(Engine::Type<TreasureBoxTrig>& type) {
    type.Field("m_boxId", &TreasureBoxTrig::m_boxId);
    type.Field("m_coinsMininmumCount", &TreasureBoxTrig::m_coinsMininmumCount);
    type.Field("m_coinsMaximumCount", &TreasureBoxTrig::m_coinsMaximumCount);
    type.Field("m_directCurrenciesRefresh", &TreasureBoxTrig::m_directCurrenciesRefresh);
    type.Field("m_EffState", &TreasureBoxTrig::m_EffState);
    type.Field("m_InitBoxState", &TreasureBoxTrig::m_InitBoxState);
    type.Field("waittime", &TreasureBoxTrig::waittime);
    type.Event("Opened", &TreasureBoxTrig::Opened);
}

void TreasureBoxTrig::OnCreate() {
    // Chests are told apart by id alone: two that share an id both disappear once either has paid.
    if (std::ranges::count(ServerData::SavesData().OpenedBoxes, m_boxId) > 0)
        GetNode().SetActive(false);
}

void TreasureBoxTrig::OnAction() {
    // Blows 1 to 3 play "Hit" and blow 4 opens; from blow 5 on neither branch applies, so the
    // reward cannot be paid twice.
    if (++count < BlowsToOpen)
        Animate("Hit");
    else if (count == BlowsToOpen)
        Open();
}

bool TreasureBoxTrig::IsShut() const { return count < BlowsToOpen; }

void TreasureBoxTrig::Open() {
    Animate("Death");
    // Vanishing and paying are separate settings, so a chest can pay and stay, or vanish without
    // paying.
    if (m_InitBoxState == BoxState::Broken)
        GetNode().DestroyLater(waittime);
    if (m_EffState == EffState::Box)
        PayReward();
}

void TreasureBoxTrig::PayReward() {
    FxManager::PlayEff(Effect::GoldOver2, GetNode().Position(), Vec3(0));
    // The upper bound is passed as maximum plus one: the defaults 10 and 50 give Range(10, 51).
    BattleManager::ApplyRewardByKill(
        static_cast<float>(Engine::Random::Range(m_coinsMininmumCount, m_coinsMaximumCount + 1)), 0);
    // The id is recorded and saved before Opened is raised, so listeners find the chest already
    // listed as opened.
    ServerData::SavesData().OpenedBoxes.push_back(m_boxId);
    ServerData::Save();
    if (auto* counter = m_directCurrenciesRefresh ? Node::FindFirst<GameGoldTracker>() : nullptr)
        counter->Refresh();
    Opened.Raise();
}

void TreasureBoxTrig::Animate(std::string_view trigger) {
    if (auto* animator = GetNode().Get<Engine::Animator>())
        animator->SetTrigger(trigger);
}

void BoxesInitializer::Describe(Engine::Type<BoxesInitializer>& type) { type.Field("boxes", &BoxesInitializer::boxes); }

void BoxesInitializer::OnCreate() {
    for (TreasureBoxTrig* box : boxes)
        box->Init();
}

} // namespace Quoril
