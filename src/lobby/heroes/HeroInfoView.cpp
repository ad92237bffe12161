/*
 * Copies a hero's record from the player's profile into widgets at the moment of the call. Nothing
 * here listens for changes, so a view keeps its old values until ShowInfo or Display is called
 * again.
 */
#include "lobby/heroes/HeroInfoView.h"

#include "core/CommonHelper.h"
#include "core/profile/PlayerDataManager.h"
#include "core/text/TranslatedTextView.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace Quoril {

void HeroInfoView::Describe(Engine::Type<HeroInfoView>& type) {
    type.Field("_name", &HeroInfoView::_name);
    type.Field("_level", &HeroInfoView::_level);
    type.Field("_icon", &HeroInfoView::_icon);
    type.Field("_expBar", &HeroInfoView::_expBar);
    type.Field("_expText", &HeroInfoView::_expText);
    type.Field("_jobIcons", &HeroInfoView::_jobIcons);
    type.Method("ShowInfo", &HeroInfoView::ShowInfo);
}

void HeroInfoView::ShowInfo(JobType jobType) {
    const HeroInfo* hero = PlayerDataManager::GetHeroInfo(jobType);
    // Leaving before the first widget is touched keeps the view consistent: it still shows the
    // previous hero as a whole.
    if (!hero)
        return;
    _name->Show(Engine::EnumName(jobType));
    _level->SetNumber(hero->m_Lv);
    _icon->SetSprite(_jobIcons.Of(jobType));
    // The bar and the text are both derived from level and experience together, so they must come
    // from the same record.
    _expBar->SetFill(CommonHelper::GetValueForLvUpHero(hero->m_Lv, hero->m_Exp));
    _expText->SetText(CommonHelper::GetExpText(hero->m_Lv, hero->m_Exp));
}

void LobbyHeroInfoView::OnStart() { ShowInfo(PlayerDataManager::m_ActiveJobT); }

void HeroLevelDisplayer::Describe(Engine::Type<HeroLevelDisplayer>& type) {
    type.Field("_level", &HeroLevelDisplayer::_level);
    type.Method("Display", &HeroLevelDisplayer::Display);
}

void HeroLevelDisplayer::Display() { _level->SetNumber(PlayerDataManager::ActiveHero().m_Lv); }

} // namespace Quoril
