/// Turns the stick, the attack button and the HUD's presses into commands to one hero, and resolves the hero's hits.
#pragma once

#include "actors/controllers/BaseCtrl.h"
#include "actors/messages/MsgData.h"
#include "core/defines/SkillDefine.h"

namespace Quoril {

class BaseCharacter;
class BaseHero;
class BaseMonster;
class HeroAICtrl;
struct Blow;
struct HeroSkillInfo;

class HeroCtrl : public BaseCtrl {
public:
    void Init(int id, std::string_view targetName) override;
    void UpdateCtrl(float delta) override;

    /// The caller has checked the cool-down, the mana and whether the hero may act.
    virtual void OnUseActiveSkill(SkillID skillId);
    /// Asks for a rush. The request is dropped unless the hero can follow it in the next update.
    virtual void OnUseRush();
    float GetCurRushCoolTime() const { return m_CurRushCoolTime; }
    float GetMaxRushCoolTime() const { return m_MaxRushCoolTime; }

    Vec3 GetJoyDir() const { return m_JoyDir; }
    Vec3 GetRushDir() const { return m_RushDir; }
    bool IsAvailJoyDir() const;
    bool IsAvailRushDir() const;
    /// Where a blow or a skill is aimed: along the stick, else at the nearest enemy, else straight ahead.
    virtual Vec3 GetAttackDir() const;

    /// Chooses the reaction to a hit that the hero has survived.
    void OnAttacked(const Attacked_MsgData& data);
    void OnDead();

    /// Raised when an attack's clip opens the window for the next blow.
    bool IsTrigNextAttack = false;

protected:
    /// One level of a skill that the hero has learned.
    template <class Info>
    struct Learned {
        const Info* info = nullptr;
        int skillTreeId = -1;

        explicit operator bool() const { return info != nullptr; }
        const Info* operator->() const { return info; }
        float DamageRate() const { return Upgraded(info->damageRate, skillTreeId); }
    };

    virtual void Idle_Update(float delta);
    virtual void Move_Update(float delta);
    virtual void MoveTo_Update(float delta);
    virtual void Attack_Update(float delta);

    /// Each sends its command if that is asked for, and tells whether it did.
    bool TryRush();
    bool TryAttack();
    bool TryDashAttack();

    /// The nearest enemy within the range of the automatic aim; null for none.
    BaseMonster* NearestEnemy() const;
    Vec3 DirectionTo(const BaseCharacter& enemy) const;
    /// At the nearest enemy, else straight ahead.
    Vec3 AutoAimDir() const;

    /// Sends the hero a command that is aimed like an attack.
    template <class... More>
    void Command(void (*builder)(std::string_view, std::string_view, Vec3, Vec3, More...), More... more) const {
        builder(HeroName(), HeroName(), GetAttackDir(), HeroPosition(), more...);
    }

    /// Has the hero fire one bullet.
    void Fire(Vec3 dir, Vec3 pos, const MsgFields::Shot& shot, float dropDelay = 0, float scale = 1) const;
    /// The bullet of a step of the combo.
    MsgFields::Shot ComboShot(int attackIdx) const;
    static MsgFields::Shot SkillShot(SkillID skillId, int bulletId, float damageRate);
    /// Resolves a blow of the combo, or one of a skill.
    void Strike(BaseCharacter& enemy, Blow blow) const;
    void StrikeWithSkill(BaseCharacter& enemy, Blow blow) const;

    /// What a skill is looked up for.
    enum class Lookup { Command, Hit };

    /// Empty when the hero has not learned the skill, or its level has no record.
    template <class Info>
    Learned<Info> FindSkill(SkillID skillId, Lookup lookup = Lookup::Command) const {
        const auto found = FindLearned(skillId, lookup);
        return {dynamic_cast<const Info*>(found.info), found.skillTreeId};
    }

    /// FindSkill has come up empty; `entry` is null when the hero does not know the skill at all.
    virtual void OnSkillMissing(SkillID /*skillId*/, const HeroSkillInfo* /*entry*/, Lookup /*lookup*/) const {}
    /// A damage rate with what the player has bought for the skill.
    static float Upgraded(float damageRate, int skillTreeId);

    std::string_view HeroName() const;
    Vec3 HeroPosition() const;
    /// Of length 1.
    Vec3 HeroFacing() const;

    Ref<BaseHero> m_Hero;
    Ref<HeroAICtrl> m_HeroAiCtrl;
    /// The step of the combo.
    int m_CurAttackIdx = 0;
    bool m_bHoldAttack = false;

private:
    Learned<SkillDefine::BaseActiveSkillInfo> FindLearned(SkillID skillId, Lookup lookup) const;
    void ResetCombo();
    void ContinueCombo();
    bool IsInterruptedBy(const Attacked_MsgData& hit, AttackedEffT reaction) const;
    void ShakeCamera(std::string_view shake) const;

    int m_AttackIdxMax = 0;
    bool m_bReserveNextAttack = false;
    Vec3 m_JoyDir{0};
    /// Zero unless a rush is asked for.
    Vec3 m_RushDir{0};
    float m_MaxRushCoolTime = 0;
    float m_CurRushCoolTime = 0;
};

} // namespace Quoril
