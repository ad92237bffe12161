/*
 * When a hero appears, takes the summary and the attack picture from the active job, but the
 * health text from the character itself.
 */
#include "hud/counters/GameHeroInfoView.h"

#include "actors/characters/BaseHero.h"
#include "core/profile/PlayerDataManager.h"
#include "core/util/Numbers.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace Quoril {

void GameHeroInfoView::Describe(Engine::Type<GameHeroInfoView>& type) {
    type.Field("_healthText", &GameHeroInfoView::_healthText);
    type.Field("_attackIcon", &GameHeroInfoView::_attackIcon);
    type.Field("_attackIcons", &GameHeroInfoView::_attackIcons);
    type.Method("OnHeroSpawned", &GameHeroInfoView::OnHeroSpawned);
}

void GameHeroInfoView::OnHeroSpawned(BaseCharacter& character) {
    ShowInfo(PlayerDataManager::m_ActiveJobT);
    if (_attackIcon)
        _attackIcon->SetSprite(_attackIcons.Of(PlayerDataManager::m_ActiveJobT));
    // A character that is not a BaseHero leaves the health text as it was.
    if (const auto* hero = dynamic_cast<BaseHero*>(&character))
        ShowHP(*hero);
}

void GameHeroInfoView::ShowHP(const BaseHero& hero) {
    if (!_healthText)
        return;
    // Rounding to whole hundredths before the split carries into the whole part: 99.999 becomes
    // 10000 and shows as 100.00. The same value stands on both sides of the slash.
    const long long hundredths = std::llround(hero.GetStatusBase(BaseStatT::MHP) * 100.0);
    _healthText->Format("{0}.{1:02}/{0}.{1:02}", Grouped(hundredths / 100), hundredths % 100);
}

} // namespace Quoril
