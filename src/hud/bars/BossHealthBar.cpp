/*
 * Puts a boss's name and level on a health bar, shows the bar when a boss is set and hides it when
 * StatChanged brings zero or less.
 */
#include "hud/bars/BossHealthBar.h"

#include "actors/characters/BaseMonster.h"
#include "core/text/TranslatedTextView.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Text.h"

namespace Quoril {

void BossHealthBar::Describe(Engine::Type<BossHealthBar>& type) {
    type.Field("_bossName", &BossHealthBar::_bossName);
    type.Field("_levelText", &BossHealthBar::_levelText);
}

void BossHealthBar::SetTarget(BaseCharacter& character) {
    HealthBar::SetTarget(character);
    // Another kind of character still reaches the base class, but skips this block, so name and
    // level stay as they were.
    if (const auto* boss = dynamic_cast<BaseMonster*>(&character)) {
        _bossName->Show(boss->GetDspName());
        _levelText->SetNumber(boss->GetGrowth(GrowthT::LV));
        GetNode().SetActive(true);
    }
}

BaseMonster* BossHealthBar::LivingBoss() const {
    auto* boss = dynamic_cast<BaseMonster*>(Character.Get());
    // The bar's own flag counts too, so once it is hidden this yields null even if the boss still
    // stands.
    const bool stands = boss && !boss->IsKilled() && boss->GetStatusBase(BaseStatT::HP) > 0 && GetNode().IsActiveSelf();
    return stands ? boss : nullptr;
}

void BossHealthBar::StatChanged(float newValue) {
    if (newValue <= 0)
        GetNode().SetActive(false);
}

} // namespace Quoril
