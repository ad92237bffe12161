/// The large bar that shows a boss's name, level and hit points for as long as it lives.
#pragma once

#include "hud/bars/HealthBar.h"

namespace Quoril {

class BaseMonster;
class TranslatedTextView;

class BossHealthBar : public HealthBar {
public:
    static void Describe(Engine::Type<BossHealthBar>& type);

    void SetTarget(BaseCharacter& character) override;
    /// Whether the bar is up for a boss that still stands.
    bool ShowsLivingBoss() const { return LivingBoss() != nullptr; }
    /// The boss that the bar is up for, while it still stands; else null.
    BaseMonster* LivingBoss() const;

protected:
    void StatChanged(float newValue) override;

private:
    Ref<TranslatedTextView> _bossName;
    Ref<Engine::Text> _levelText;
};

} // namespace Quoril
