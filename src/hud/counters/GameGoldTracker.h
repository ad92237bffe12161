/// Shows the gold won in this battle.
#pragma once

#include "hud/counters/BattleCounter.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Quoril {

class GameGoldTracker : public BattleCounter {
public:
    static void Describe(Engine::Type<GameGoldTracker>& type);

    void Refresh() override;

    /// The number has gone up.
    Engine::Event<> Gained;

private:
    Ref<Engine::Text> _goldText;
    long long m_Shown = 0;
};

} // namespace Quoril
