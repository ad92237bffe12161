/// What the two triggers that wait for monsters to fall share: the sweeping up after a victory.
#pragma once

#include "scenes/triggers/BaseTrigger.h"

namespace Quoril {

class BaseMonster;

class ClearCheckTrig : public BaseTrigger {
protected:
    /// Kills all of them but the bosses. It takes a copy, because dying may change the list.
    static void KillFollowers(std::vector<Ref<BaseMonster>> monsters);
    /// Stops the hero's AI, plays the victory tune and kills whatever is left.
    static void Celebrate();
    /// Moves the battle on to its result after `seconds` in the present state.
    void EndStageAfter(float seconds, float delta);
};

} // namespace Quoril
