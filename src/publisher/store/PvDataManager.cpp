/*
 * Counts watched advertisements and won levels, and reports chosen counts as attribution events.
 * Increment stores the new count and hands it back, and CheckMmpEvent sends an event if that count
 * is a milestone not yet marked as sent. PvManager must have its mmpManager by the time a
 * milestone is reached.
 */
#include "publisher/store/PvDataManager.h"

#include "engine/base/Time.h"
#include "publisher/PvManager.h"
#include "publisher/attribution/MmpManager.h"

#include <algorithm>

namespace Plenvo {

namespace {

constexpr int InterstitialMilestones[] = {10, 15, 20};
constexpr int RewardedMilestones[] = {2, 5, 7};
constexpr int LevelMilestones[] = {3, 5, 7, 10, 15, 20, 25, 30, 40, 50, 100, 150, 200, 250, 300, 400, 500};

} // namespace

void PvDataManager::OnCreate() {
    PvManager::instance->dataManager = this;
    // Written only when absent, since GetDiffTimestamp measures from it and would otherwise start
    // again at each launch.
    if (!HasKey(FirstRun))
        SetInt(FirstRun, GetTimestamp());
}

int PvDataManager::GetTimestamp() {
    return static_cast<int>(std::chrono::system_clock::to_time_t(Engine::Time::Calendar()));
}

int PvDataManager::Increment(std::string_view key) {
    const int count = GetInt(key, 0) + 1;
    SetInt(key, count);
    return count;
}

void PvDataManager::IncrementInterstitialsNb() {
    CheckMmpEvent(Increment(Interstitials), InterstitialMilestones, "_interstitials_watched");
}

void PvDataManager::IncrementRewardedsNb() {
    CheckMmpEvent(Increment(Rewardeds), RewardedMilestones, "_rewardeds_watched");
}

void PvDataManager::IncrementLevelPlayed(bool win) {
    if (win)
        CheckMmpEvent(Increment(LevelsWon), LevelMilestones, "_level_reached");
}

void PvDataManager::CheckMmpEvent(int value, std::span<const int> milestones, std::string_view endString) {
    // A count of 10 interstitials gives "10_interstitials_watched", which is both the event's name
    // and part of the key of its sent mark.
    const std::string name = fmt::format("{}{}", value, endString);
    if (std::ranges::count(milestones, value) == 0 || IsMmpEventSent(name))
        return;
    PvManager::instance->mmpManager->SendEvent(name);
    SetMmpEventSent(name, true);
}

} // namespace Plenvo
