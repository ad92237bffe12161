/*
 * Sets up the single root and turns the game's reports into analytics and saved counts. OnCreate
 * publishes the root through PvMANAGER, by which sub-managers reach it, and OnStart counts the
 * launch. A start and a finish work as a pair through m_HasGameStarted, so repeated reports are
 * not counted twice.
 */
#include "publisher/PvManager.h"

#include "engine/scene/Type.h"
#include "publisher/analytics/AnalyticsManager.h"
#include "publisher/attribution/MmpManager.h"
#include "publisher/store/PvDataManager.h"

namespace Plenvo {

namespace {

// The event name in OnStart spells out this number, so the two must change together.
constexpr int MilestoneLaunch = 20;

} // namespace

void PvManager::Describe(Engine::Type<PvManager>& type) {
    type.Field("pvConfig",
               [](PvManager& root, const Engine::Reader& path) { root.pvConfig = PvConfig::Create(path.Text()); });
}

void PvManager::OnCreate() {
    // A second root leaves before it subscribes or replaces the first.
    if (instance)
        return GetNode().Destroy();
    BaseManager::OnCreate();
    instance = PvMANAGER = this;
    GetNode().KeepAcrossScenes();
    if (!IsTestBuild()) {
        pvConfig.activeLogs.clear();
        pvConfig.ABDebugLog = false;
    }
    Engine::Log::Message("[GameUtils] PvManager : Initialize !");
}

void PvManager::OnStart() {
    // Counted before the comparison, so the twentieth launch itself matches, and the twenty-first
    // no longer does.
    dataManager->IncrementPlayerLaunchCount();
    if (GetPlayerLaunchCount() == MilestoneLaunch)
        mmpManager->OnMmpsInit.Subscribe(this, [this] { mmpManager->SendEvent("20_game_launch"); });
}

int PvManager::GetPlayerLaunchCount() const { return dataManager->GetPlayerLaunchCount(); }

void PvManager::OnGameStarted(int level) {
    if (std::exchange(m_HasGameStarted, true))
        return;
    analyticsManager->OnGameStarted(level);
    dataManager->IncrementPlayerGameCount();
}

void PvManager::OnGameFinished(bool levelComplete, float score) {
    if (!std::exchange(m_HasGameStarted, false))
        return;
    analyticsManager->OnGameFinished(levelComplete, score);
    dataManager->IncrementLevelPlayed(levelComplete);
}

} // namespace Plenvo
