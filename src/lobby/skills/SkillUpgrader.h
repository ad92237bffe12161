/// The rules of skill upgrades: the active hero earns a try every few levels, and spends it on one skill's damage.
/// Skills go by their skill-tree ids, and every change is saved at once.
#pragma once

#include "core/Common.h"

namespace Quoril {

class SkillUpgrader : public Engine::Component {
public:
    static constexpr int _maxSkillUpgradeLevel = 4;

    static void Describe(Engine::Type<SkillUpgrader>& type);

    static bool CanUpgrade(int skillId);
    /// The caller has asked CanUpgrade.
    static void Upgrade(int skillId);
    static int GetUpgradeCount(int skillId);
    static void TryAddUpgradeTry(int newLvl);
    static float ProcessDamage(float origDamage, int skillId);

    void OnLoaded() override;
    void OnCreate() override;

    /// The newest one, whose numbers hold. Without one no try is earned and no damage is raised.
    static inline Ref<SkillUpgrader> Instance;

private:
    float _damageMultiplyer = 1;
    int _levelStepForUpgrade = 1;
};

} // namespace Quoril
