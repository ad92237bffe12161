/// The controller of a scene in the tower mode. No scene of the game carries it yet.
#pragma once

#include "core/Common.h"

namespace Quoril {

class HeroAICtrl;

class InfinityTowerScene : public Engine::Component {
public:
    HeroAICtrl* GetMyHeroAiCtrl() const { return m_MyHeroAiCtrl; }

    Ref<HeroAICtrl> m_MyHeroAiCtrl;
};

} // namespace Quoril
