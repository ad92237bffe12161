/// The daily reward: one claim a day moves a streak along a row of rewards, and a missed day starts it again.
#pragma once

#include "core/Common.h"
#include "core/defines/SoundDefine.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Quoril {

class RewardPrefab;
class TranslatedParamsTextView;

class DailyRewarder : public Engine::Component {
public:
    static void Describe(Engine::Type<DailyRewarder>& type);

    Engine::Event<> Claimed;

    void OpenWindow();
    void CloseWindow();

    /// Claims the streak's current day, if it is due.
    void ClaimReward();
    /// Only pays.
    void ClaimReward(const RewardPrefab& reward);
    void UpdateRewardsStates();
    void UpdateRewardsUI();

    void OnLoaded() override;
    void OnStart() override { Run(KeepUpToDate()); }

private:
    Engine::Routine KeepUpToDate();
    /// The day to claim next.
    int CurrentStreak() const;

    Ref<TranslatedParamsTextView> _status;
    Ref<Engine::Button> _claimButton;
    Ref<Node> _rewardPopup;
    Ref<Engine::Image> _rewardIcon;
    Ref<Engine::Text> _rewardText;
    std::vector<Ref<RewardPrefab>> _rewardPrefabs;
    int _popupSoundIndex = Sound::Reward;
    bool _canClaimReward = false;
    int _maxStreakCount = 8;
    /// Hours after a claim: until the next is due, and until the streak lapses.
    float _claimCountdown = 24;
    float _claimDeadline = 48;
};

} // namespace Quoril
