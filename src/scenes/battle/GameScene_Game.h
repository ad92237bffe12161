/// The fighting phase of a battle: the battle's clocks run while its node is active.
#pragma once

#include "scenes/BattleManager.h"

namespace Quoril {

class GameScene_Game : public Engine::Component {
public:
    void OnUpdate(float delta) override { BattleManager::Update(delta); }
};

} // namespace Quoril
