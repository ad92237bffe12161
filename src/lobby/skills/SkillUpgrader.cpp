/*
 * Keeps upgrade tries and skill levels in the active hero's record and turns the levels into
 * damage. TryAddUpgradeTry adds a try, CanUpgrade looks for one, Upgrade spends it and
 * ProcessDamage reads the level reached. The static functions take their two tuning numbers from
 * Instance.
 */
#include "lobby/skills/SkillUpgrader.h"

#include "core/profile/PlayerDataManager.h"
#include "core/profile/ServerData.h"
#include "engine/base/Failure.h"
#include "engine/scene/Type.h"

namespace Quoril {

void SkillUpgrader::Describe(Engine::Type<SkillUpgrader>& type) {
    type.Field("_damageMultiplyer", &SkillUpgrader::_damageMultiplyer);
    type.Field("_levelStepForUpgrade", &SkillUpgrader::_levelStepForUpgrade);
}

void SkillUpgrader::OnLoaded() {
    // The step is a divisor in TryAddUpgradeTry, so zero must not get through.
    if (_levelStepForUpgrade <= 0)
        throw Engine::Failure("_levelStepForUpgrade must be positive");
}

void SkillUpgrader::OnCreate() {
    Instance = this;
    GetNode().KeepAcrossScenes();
}

bool SkillUpgrader::CanUpgrade(int skillId) {
    return skillId != 0 && GetUpgradeCount(skillId) < _maxSkillUpgradeLevel &&
           PlayerDataManager::ActiveHero().m_UpgradesLeft > 0;
}

void SkillUpgrader::Upgrade(int skillId) {
    HeroInfo& hero = PlayerDataManager::ActiveHero();
    --hero.m_UpgradesLeft;
    // A skill without an entry starts from 0, so its first upgrade stores 1.
    ++hero.m_SkillUpgrades[skillId];
    ServerData::Save();
}

int SkillUpgrader::GetUpgradeCount(int skillId) {
    const auto& upgrades = PlayerDataManager::ActiveHero().m_SkillUpgrades;
    const auto found = upgrades.find(skillId);
    return found == upgrades.end() ? 0 : found->second;
}

void SkillUpgrader::TryAddUpgradeTry(int newLvl) {
    // With a step of 5, levels 5 and 10 earn a try and 7 does not.
    if (!Instance || newLvl % Instance->_levelStepForUpgrade != 0)
        return;
    ++PlayerDataManager::ActiveHero().m_UpgradesLeft;
    ServerData::Save();
}

float SkillUpgrader::ProcessDamage(float origDamage, int skillId) {
    const int level = Instance ? GetUpgradeCount(skillId) : 0;
    // The multiplier counts once per level: at 1.5, level 1 deals 1.5 times the damage and level 2
    // deals 3 times.
    return level > 0 ? Instance->_damageMultiplyer * static_cast<float>(level) * origDamage : origDamage;
}

} // namespace Quoril
