/// The hero's summary on the battle screen, with the pictures that depend on its job.
#pragma once

#include "lobby/heroes/HeroInfoView.h"

namespace Quoril {

class BaseCharacter;
class BaseHero;

class GameHeroInfoView : public HeroInfoView {
public:
    static void Describe(Engine::Type<GameHeroInfoView>& type);

    void OnHeroSpawned(BaseCharacter& character);
    void ShowHP(const BaseHero& hero);

private:
    /// Both are optional.
    Ref<Engine::Text> _healthText;
    Ref<Engine::Image> _attackIcon;
    JobIcons _attackIcons;
};

} // namespace Quoril
