/// What the publisher layer remembers between runs, and the milestones that its counters reach.
#pragma once

#include "publisher/store/ADataManager.h"

namespace Plenvo {

// Gives each value that outlasts a run its own accessors over ADataManager, along with the default
// that is read before anything has been stored. Plain values are simply read and written, while
// the counters for advertisements and won levels also pass through the milestone check. The key
// constants at the end decide where each value lives in the preferences.
class PvDataManager : public ADataManager {
public:
    // Under the empty prefix and version 1, "LANGUAGE" is stored as "LANGUAGE1". Other arguments
    // would make a player's saved values unreachable, the marks of sent events among them.
    PvDataManager() : ADataManager("", 1) {}

    int GetPlayerLaunchCount() const { return GetInt(LaunchCount, 0); }
    void SetPlayerLaunchCount(int count) { SetInt(LaunchCount, count); }
    void IncrementPlayerLaunchCount() { Increment(LaunchCount); }

    int GetPlayerGameCount() const { return GetInt(GameCount, 0); }
    void SetPlayerGameCount(int count) { SetInt(GameCount, count); }
    void IncrementPlayerGameCount() { Increment(GameCount); }

    std::string GetAdvertisingId() const { return GetString(AdvertisingId, ""); }
    void SetAdvertisingId(std::string_view id) { SetString(AdvertisingId, id); }

    bool GetIosConsentFlowShown() const { return GetBool(ConsentFlowShown, false); }
    // The mark goes one way: it can be set here but not taken back.
    void SetIosConsentFlowShown() { SetBool(ConsentFlowShown, true); }

    std::string GetPlayerSample() const { return GetString(PlayerSample, ""); }
    void SetPlayerSample(std::string_view sample) { SetString(PlayerSample, sample); }
    // Tells a missing sample from one stored as empty, which GetPlayerSample returns alike.
    bool HasPlayerSample() const { return HasKey(PlayerSample); }
    void DeletePlayerSample() { DeleteKey(PlayerSample); }

    std::string GetLanguage() const { return GetString(Language, "EN"); }
    void SetLanguage(std::string_view code) { SetString(Language, code); }
    // GetLanguage answers "EN" when nothing is stored, so only this tells an unset language from a
    // chosen "EN".
    bool HasLanguage() const { return HasKey(Language); }

    // This consent and the one for analytics read as true until a choice has been stored.
    bool GetGdprAds() const { return GetBool(GdprAds, true); }
    void SetGdprAds(bool consent) { SetBool(GdprAds, consent); }
    bool GetGdprAnalytics() const { return GetBool(GdprAnalytics, true); }
    void SetGdprAnalytics(bool consent) { SetBool(GdprAnalytics, consent); }

    int GetInterstitialsNb() const { return GetInt(Interstitials, 0); }
    // May also send an event, unlike the launch and game counters.
    void IncrementInterstitialsNb();
    int GetRewardedsNb() const { return GetInt(Rewardeds, 0); }
    void IncrementRewardedsNb();
    int GetLevelWon() const { return GetInt(LevelsWon, 0); }
    // A lost level changes nothing, since only wins are counted.
    void IncrementLevelPlayed(bool win);

    /// Unix seconds.
    static int GetTimestamp();
    /// The seconds since the first run.
    int GetDiffTimestamp() const { return GetTimestamp() - GetInt(FirstRun, 0); }

    // For "5_rewardeds_watched" the entry in the preferences is "MMP_EVENT_5_rewardeds_watched1".
    bool IsMmpEventSent(const std::string& name) const { return GetBool(EventSent + name, false); }
    void SetMmpEventSent(const std::string& name, bool value) { SetBool(EventSent + name, value); }
    /// Sends the event of a value that is a milestone, at most once in the life of the installation.
    void CheckMmpEvent(int value, std::span<const int> milestones, std::string_view endString);

    // Has to run before anything reaches this object through PvManager's dataManager, which it
    // sets.
    void OnCreate() override;

private:
    // These texts are part of the saved data: after renaming one, its old entry is no longer
    // found.
    static constexpr auto LaunchCount = "Pv_PLAYER_LAUNCH_COUNT";
    static constexpr auto GameCount = "Pv_PLAYER_GAME_COUNT";
    static constexpr auto AdvertisingId = "ADVERTISING_ID";
    static constexpr auto ConsentFlowShown = "IOS_CONSENT_SHOWN";
    static constexpr auto PlayerSample = "Pv_PLAYER_SAMPLE";
    static constexpr auto Language = "LANGUAGE";
    static constexpr auto GdprAds = "GDPR_ADS";
    static constexpr auto GdprAnalytics = "GDPR_ANALYTICS";
    static constexpr auto Interstitials = "INTERSTITIALS_NB";
    static constexpr auto Rewardeds = "REWARDEDS_NB";
    static constexpr auto FirstRun = "TIMESTAMP";
    static constexpr auto LevelsWon = "LEVEL_WON";
    // Only the beginning of a key; the event's name completes it.
    static constexpr auto EventSent = "MMP_EVENT_";

    /// Returns the new count.
    int Increment(std::string_view key);
};

} // namespace Plenvo
