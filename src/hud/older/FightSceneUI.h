/// The older battle screen's frame: a pause button, and a fold-out list of partners who can take the leader's place.
#pragma once

#include "core/Common.h"

namespace Quoril {

class FightSceneUI : public Engine::Component {
public:
    static void Describe(Engine::Type<FightSceneUI>& type);

    /// Folds the list out or in.
    void PressPartnerBtn();
    void PressPartnerBtn2() { SwapWithLeader("PartnerHead0/pic_head"); }
    void PressPartnerBtn3() { SwapWithLeader("PartnerHead1/pic_head"); }
    void PressPause();

private:
    void SwapWithLeader(std::string_view portraitPath);

    Ref<Node> _pausePanel;
    /// Holds "PartnerHead", the leader, and "PartnerHead0" onward.
    Ref<Node> partner;
    /// Only their number counts.
    std::vector<std::string> Partner{"role001", "role001", "role001"};
    /// The list is open.
    bool btnstatus = false;
    /// This component has paused the game.
    bool pausebtn = false;
};

} // namespace Quoril
