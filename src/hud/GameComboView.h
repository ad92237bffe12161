/// Counts the hits that the player's hero lands in a row.
#pragma once

#include "core/Common.h"

namespace Quoril {

class GameComboView : public Engine::Component {
public:
    void OnEnemyHit();
};

} // namespace Quoril
