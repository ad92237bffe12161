/// What the skill buttons of both generations share: the bound skill, and the rules for using it.
#pragma once

#include "core/EnumDefine.h"
#include "hud/buttons/PressableActionButton.h"

namespace Quoril {

namespace SkillDefine {
struct BaseActiveSkillInfo;
} // namespace SkillDefine

class BaseSkillButton : public PressableActionButton {
public:
    /// Binds a skill of the job's tree. The skill and its level must be in the tables.
    virtual void SetSkillInfo(JobType jobT, int skillId, int skillLv);
    int GetSkillId() const { return m_SkillId; }
    int GetSkillLv() const { return m_SkillLv; }
    SkillID GetEnumID() const { return m_SkillEnumId; }

    /// A press would use the skill now.
    bool IsPossibleTrigger() const;
    void OnPressBtn() { CallPressed(); }
    /// Pays the mana, starts the skill and the cool-down; or tells the player why not.
    void UseSkill();
    /// Starts the cool-down.
    virtual void Reload() = 0;

protected:
    bool LacksMana() const;

    float m_CoolTime = 0;

private:
    int m_SkillId = 0;
    int m_SkillLv = 0;
    SkillID m_SkillEnumId = SkillID::None;
    const SkillDefine::BaseActiveSkillInfo* m_SkillInfo = nullptr;
};

} // namespace Quoril
