/// The hero's way to its next level, this battle's gains included.
#pragma once

#include "hud/counters/BattleCounter.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quoril {

class HeroExpBar : public BattleCounter {
public:
    static void Describe(Engine::Type<HeroExpBar>& type);

    void Refresh() override;

private:
    Ref<Engine::Image> _slider;
    Ref<Engine::Text> _textValue;
};

} // namespace Quoril
