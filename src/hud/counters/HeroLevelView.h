/// The level that the hero has reached in this battle.
#pragma once

#include "hud/counters/BattleCounter.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Quoril {

class HeroLevelView : public BattleCounter {
public:
    static void Describe(Engine::Type<HeroLevelView>& type);

    void Refresh() override;

private:
    Ref<Engine::Text> _levelText;
};

} // namespace Quoril
