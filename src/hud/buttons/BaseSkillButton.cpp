/*
 * Looks up a skill's table row and active info, and later checks them against the hero's state and
 * mana. IsPossibleTrigger only answers, while UseSkill makes its checks one by one so that it can
 * name the reason, then pays, starts the skill and calls Reload.
 */
#include "hud/buttons/BaseSkillButton.h"

#include "data/FileManager.h"
#include "hud/MyHero.h"
#include "hud/buttons/ActionRules.h"

namespace Quoril {

void BaseSkillButton::SetSkillInfo(JobType jobT, int skillId, int skillLv) {
    const SkillBaseData* row =
        FileManager::FindSkillBaseDataFromId(FileManager::GetSkillBaseID(jobT, skillId, skillLv));
    m_SkillId = skillId;
    m_SkillLv = skillLv;
    m_SkillEnumId = row ? row->EnumId : SkillID::None;
    m_SkillInfo = SkillDefine::FindActiveSkillInfo(m_SkillEnumId, skillLv);
    if (m_SkillInfo)
        m_CoolTime = m_SkillInfo->coolTime;
}

// Also false when there is no hero or no skill info, so callers check those themselves.
bool BaseSkillButton::LacksMana() const {
    const BaseHero* hero = MyHero::Get();
    return hero && m_SkillInfo && hero->GetStatusBase(BaseStatT::MP) < m_SkillInfo->mpCost;
}

bool BaseSkillButton::IsPossibleTrigger() const {
    const BaseHero* hero = MyHero::Get();
    // ListeningCtrl must come before the uses of hero, which is not tested for null here.
    return m_SkillInfo && !IsReloading() && ActionRules::ListeningCtrl() && !hero->IsSkillState(m_SkillEnumId) &&
           hero->IsPossibleSkill() && !LacksMana();
}

void BaseSkillButton::UseSkill() {
    HeroCtrl* ctrl = ActionRules::ListeningCtrl();
    BaseHero* hero = MyHero::Get();
    // These cases drop the press without a notice; the later ones tell the player or write to the
    // log.
    if (!ctrl || hero->IsSkillState(m_SkillEnumId) || IsReloading())
        return;
    if (!hero->IsPossibleSkill())
        return ActionRules::Refuse(TextId::NoSkillNow);
    if (!m_SkillInfo)
        return Log::Error("Not Found Skill Info:Skill EnumId:{}   Level:{}", Engine::EnumName(m_SkillEnumId),
                          m_SkillLv);
    // Mana equal to the cost is enough: 30 against a cost of 30 passes and leaves 0.
    if (LacksMana())
        return ActionRules::Refuse(TextId::NoMana);

    hero->SetStatusBase(BaseStatT::MP, hero->GetStatusBase(BaseStatT::MP) - m_SkillInfo->mpCost);
    ctrl->OnUseActiveSkill(m_SkillEnumId);
    Reload();
}

} // namespace Quoril
