/// The victory screen: rank, stars, level, time, experience and rewards, an offer to double the gold, and the ways on.
#pragma once

#include "core/Common.h"
#include "core/EnumDefine.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Quoril {

class GoldRewardPopup;
class RewardsDisplayer;

class GameResultView : public Engine::Component {
public:
    static void Describe(Engine::Type<GameResultView>& type);

    /// The battle's gold and experience must be in the profile by now.
    void ShowResults();
    /// The player has earned the doubled gold.
    void OnRewardWatched(int id);
    void QuitToLobby();
    void RecvGameRetrySingle(int stageId, JobType jobT);

private:
    void ShowRank(StageRankT rank);
    void EnableStars(int count);

    std::vector<Ref<Node>> _stars;
    Ref<RewardsDisplayer> _rewardDisplayer;
    Ref<Engine::Text> _rank, _level, _playedTime, _expText;
    Ref<Engine::Image> _expBar;
    Ref<Engine::Button> _doubleRewButton;
    Ref<GoldRewardPopup> _goldRewardPopup;
};

} // namespace Quoril
