/*
 * Runs the daily claim from two saved values, the streak and the time of the last claim. Once a
 * second a routine measures the time since that claim, clears a lapsed streak, decides whether a
 * claim is due and redraws the window. A claim pays the current day, shows it, stores the next day
 * with the present time and runs the same update at once.
 */
#include "lobby/rewards/DailyRewarder.h"

#include "core/profile/ServerData.h"
#include "core/text/TranslatedTextView.h"
#include "core/util/DateText.h"
#include "engine/base/Failure.h"
#include "engine/base/Time.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "lobby/rewards/Payment.h"
#include "lobby/rewards/Pop.h"
#include "lobby/rewards/RewardPrefab.h"

namespace Quoril {

namespace {

using Span = std::chrono::duration<double>;
using Hours = std::chrono::duration<double, std::chrono::hours::period>;

constexpr float WindowSeconds = 0.5f;

/// None without a claim. A claim time that cannot be read, or that lies ahead because the clock was set back, counts
/// as a claim made now, and is stored so: the wait for the next claim is never longer than a day.
std::optional<Span> SinceLastClaim() {
    SavesQB& saves = ServerData::SavesData();
    // A missing time and an empty one both leave here. Otherwise they would count as an unreadable
    // claim, and a new player would have to wait for the first reward.
    if (saves.RewardLastClaimTime.value_or("").empty())
        return std::nullopt;
    const auto now = Engine::Time::Calendar();
    // Whole seconds are subtracted first and the fraction of the present second is added at the
    // end. A claim at 10:00:02 and a present time of 10:00:05.25 give 3 + 0.25 seconds.
    const auto whole = std::chrono::floor<std::chrono::seconds>(now);
    std::optional<Engine::Time::Date> claim = ParseDate(*saves.RewardLastClaimTime);
    if (!claim || *claim > now) {
        Log::Warning("The daily reward's last claim time \"{}\" {}, and counts as a claim made now",
                     *saves.RewardLastClaimTime, claim ? "lies ahead" : "cannot be read");
        saves.RewardLastClaimTime = DateText(now);
        ServerData::Save();
        claim = whole;
    }
    // In whole seconds the distance between any two dates has room.
    return Span(whole - std::chrono::floor<std::chrono::seconds>(*claim)) + Span(now - whole);
}

// Sets both values before a single save, so the streak and its claim time change together. Without
// a time the next claim is due at once.
void StoreStreak(int streak, std::optional<std::string> claimTime) {
    SavesQB& saves = ServerData::SavesData();
    saves.RewardStreak = streak;
    saves.RewardLastClaimTime = std::move(claimTime);
    ServerData::Save();
}

std::string CountdownText(Span remaining) {
    // A negative rest shows as zero, and fractions are cut: 3725.9 seconds read 01:02:05. Hours do
    // not wrap, so a full day reads 24:00:00.
    const std::chrono::hh_mm_ss time(std::chrono::floor<std::chrono::seconds>(std::max(remaining, Span::zero())));
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

} // namespace

void DailyRewarder::Describe(Engine::Type<DailyRewarder>& type) {
    type.Field("_status", &DailyRewarder::_status);
    type.Field("_claimButton", &DailyRewarder::_claimButton);
    type.Field("_rewardPopup", &DailyRewarder::_rewardPopup);
    type.Field("_rewardIcon", &DailyRewarder::_rewardIcon);
    type.Field("_rewardText", &DailyRewarder::_rewardText);
    type.Field("_rewardPrefabs", &DailyRewarder::_rewardPrefabs);
    type.Field("_popupSoundIndex", &DailyRewarder::_popupSoundIndex);
    type.Field("_maxStreakCount", &DailyRewarder::_maxStreakCount);
    type.Field("_claimCountdown", &DailyRewarder::_claimCountdown);
    type.Field("_claimDeadline", &DailyRewarder::_claimDeadline);
    type.Event("Claimed", &DailyRewarder::Claimed);
    type.Method("OpenWindow", &DailyRewarder::OpenWindow);
    type.Method("CloseWindow", &DailyRewarder::CloseWindow);
    type.Method<void>("ClaimReward", &DailyRewarder::ClaimReward);
}

void DailyRewarder::OnLoaded() {
    // ClaimReward indexes the cells unchecked with a day below `_maxStreakCount`, and divides by
    // that count for the next day. A count of 8 needs at least 8 cells; more are allowed.
    if (_maxStreakCount < 1 || std::ssize(_rewardPrefabs) < _maxStreakCount)
        throw Engine::Failure("every day of the streak needs a cell");
}

void DailyRewarder::OpenWindow() { Pop::To(GetNode(), Vec3(1), WindowSeconds, Engine::Ease::OutQuad); }

void DailyRewarder::CloseWindow() { Pop::To(GetNode(), Vec3(0), WindowSeconds, Engine::Ease::OutQuad); }

Engine::Routine DailyRewarder::KeepUpToDate() {
    while (true) {
        UpdateRewardsStates();
        co_await Engine::Seconds(1);
    }
}

// A saved streak outside the row counts as day 0, for instance 9 with a count of 8, so it cannot
// lead to a cell that does not exist.
int DailyRewarder::CurrentStreak() const {
    const int streak = ServerData::SavesData().RewardStreak;
    return streak >= 0 && streak < _maxStreakCount ? streak : 0;
}

void DailyRewarder::UpdateRewardsStates() {
    const std::optional<Span> elapsed = SinceLastClaim();
    // With the defaults of 24 and 48 hours, a claim 10 hours old means waiting, one 30 hours old
    // lets the streak go on, and one 50 hours old clears it, so that day 0 is due at once.
    if (elapsed && *elapsed > Hours(_claimDeadline))
        StoreStreak(0, std::nullopt);
    _canClaimReward = !elapsed || *elapsed >= Hours(_claimCountdown);
    UpdateRewardsUI();
}

void DailyRewarder::UpdateRewardsUI() {
    _claimButton->SetInteractable(_canClaimReward);
    if (_canClaimReward) {
        _status->Show("Claim your reward");
    } else {
        _status->SetParam("countdown", CountdownText(Hours(_claimCountdown) - SinceLastClaim().value_or(Span())));
        _status->Show("Come back in {[countdown]} for your next reward");
    }
    for (int day = 0; const Ref<RewardPrefab>& cell : _rewardPrefabs)
        cell->SetRewardData(day++, CurrentStreak());
}

void DailyRewarder::ClaimReward() {
    if (!_canClaimReward)
        return;
    const int day = CurrentStreak();
    const RewardPrefab& cell = *_rewardPrefabs[day];
    ClaimReward(cell);
    RewardNotice{*_rewardPopup, *_rewardIcon, *_rewardText, _popupSoundIndex}.Show(cell.ItemIcon(), cell.Count());
    // `day` was taken before the streak moves, so payment, notice and next day agree. The streak
    // wraps after the last day: with 8 days, day 7 stores 0.
    StoreStreak((day + 1) % _maxStreakCount, DateText(Engine::Time::Calendar()));
    // Clears the claim flag now, as the stored claim is only a moment old. Otherwise a second
    // press before the routine's next round would pay again.
    UpdateRewardsStates();
}

void DailyRewarder::ClaimReward(const RewardPrefab& reward) {
    reward.Pay();
    Claimed.Raise();
}

} // namespace Quoril
