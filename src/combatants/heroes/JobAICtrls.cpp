/*
 * Hands the AI of three jobs a fixed table that pairs a skill with the figure or constant it is
 * judged by, and gives the Assassin skills of his own on top. The tables are static, so the
 * returned span stays valid after the call.
 */
#include "combatants/heroes/JobAICtrls.h"

#include "core/defines/SkillDefine.h"

namespace Quoril {

std::span<const HeroAICtrl::SkillRule> WarriorAICtrl::SkillRules() const {
    static constexpr SkillRule Rules[]{
        {SkillDefine::PowerSlashId, 3}, {SkillID::Fatal_Circle, 3},
        {SkillID::Whirl_Wind, 3},       {SkillID::Freeze_Slash, 3},
        {SkillID::Electric_Wind, 3},    {SkillID::Shadow_Dance, 4},
        {SkillID::Shock_Wave, 5},       {SkillID::Cry_Of_Warrior, SkillRule::Anywhere},
    };
    return Rules;
}

std::span<const HeroAICtrl::SkillRule> ArcherAiCtrl::SkillRules() const {
    static constexpr SkillRule Rules[]{{SkillID::Multi_Shot, 5}, {SkillID::Arrow_Shower, 5}};
    return Rules;
}

std::span<const HeroAICtrl::SkillRule> AssassinAICtrl::SkillRules() const {
    static constexpr SkillRule Rules[]{
        {SkillID::Rotation_Attack, 2}, {SkillID::Jump_Breaker, 5}, {SkillID::Blink_Stab, 20}};
    return Rules;
}

// The base class sets itself up first, and his own three skills are then added to what it has
// prepared.
void AssassinAICtrl::Init(int id, std::string_view targetName) {
    HeroAICtrl::Init(id, targetName);
    AddOwnSkill(SkillID::Rotation_Attack, 3);
    AddOwnSkill(SkillID::Jump_Breaker, 4);
    AddOwnSkill(SkillID::Blink_Stab, 5);
}

} // namespace Quoril
