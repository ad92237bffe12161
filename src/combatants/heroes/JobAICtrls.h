/// The AI of each job, which differ only in when a skill is worth using, and their variants for a friend.
#pragma once

#include "combatants/heroes/HeroAICtrl.h"

namespace Quoril {

class WarriorAICtrl : public HeroAICtrl {
public:
    /// Where the AI steers a Whirl Wind.
    Vec3 GetWhirlWindDir() const { return m_WhirldWindDir; }
    bool isAvailWhirlWindDir() const { return Engine::Length(m_WhirldWindDir) > 0.5f; }

protected:
    std::span<const SkillRule> SkillRules() const override;

private:
    Vec3 m_WhirldWindDir{0};
};

class ArcherAiCtrl : public HeroAICtrl {
protected:
    std::span<const SkillRule> SkillRules() const override;
};

/// It leaves every skill to the player.
class WizardAICtrl : public HeroAICtrl {};

class AssassinAICtrl : public HeroAICtrl {
public:
    void Init(int id, std::string_view targetName) override;

protected:
    std::span<const SkillRule> SkillRules() const override;
};

/// A friend has no buttons to press: it uses the AI's own skills, and counts their cool-downs itself.
template <class JobAi>
class SpawnAiCtrl final : public JobAi {
public:
    void UpdateCtrl(float delta) override {
        // The update ends by sending away a friend whose time is up, and this controller with it.
        this->UpdateCoolTime(delta);
        JobAi::UpdateCtrl(delta);
    }

private:
    bool TrigSkills(float /*delta*/) override { return this->TrigOwnSkills(); }
};

using SpawnWarriorAiCtrl = SpawnAiCtrl<WarriorAICtrl>;
using SpawnArcherAiCtrl = SpawnAiCtrl<ArcherAiCtrl>;
using SpawnWizardAiCtrl = SpawnAiCtrl<WizardAICtrl>;
using SpawnAssassinAiCtrl = SpawnAiCtrl<AssassinAICtrl>;

} // namespace Quoril
