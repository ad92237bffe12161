/// Grants the upgrade tries that a battle's level-ups earn.
#pragma once

#include "core/Common.h"

namespace Quoril {

class UpgradesGameTracker : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Raised after every level-up, whether or not it earned a try.
    Engine::Event<> PossiblyAddedTry;

private:
    void OnLeveledUp();
};

} // namespace Quoril
