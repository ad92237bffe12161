/// The player's hero as the widgets see it. Each yields null while there is none.
#pragma once

#include "actors/characters/BaseHero.h"
#include "actors/pools/ObjectManager.h"
#include "combatants/heroes/HeroCtrl.h"

namespace Quoril::MyHero {

inline BaseHero* Get() { return ObjectManager::m_MyHeroScript; }

inline HeroCtrl* Ctrl() { return Get() ? dynamic_cast<HeroCtrl*>(Get()->GetCtrl()) : nullptr; }

} // namespace Quoril::MyHero
