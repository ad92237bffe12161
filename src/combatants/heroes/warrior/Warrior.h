/// The melee hero: a combo, a dash, and skills that open his weapon at the moments that their clips name.
#pragma once

#include "combatants/heroes/JobHero.h"

namespace Quoril {

class Warrior : public JobHero {
public:
    struct eState : BaseHero::eState {
        static constexpr int DashAttack = 22, PowerSlash = 23, ShockWave = 24, FatalCircle = 25, WhirlWind = 26;
        static constexpr int ShadowDance = 27;
    };

    static void Describe(Engine::Type<Warrior>& type);

    void Init(int uid) override;
    void Enable(Vec3 pos) override;

    bool IsPossibleRush() const override { return m_CurState == eState::WhirlWind || JobHero::IsPossibleRush(); }
    bool IsIronState() const override { return IsSkillState(); }
    /// His dash and the last blow of his combo take damage, but are not interrupted.
    AttackedEffT ResearchAttEffType(AttackedEffT src) const override;

    void OnAttackOn(int effId) override;
    void OnDashAttackOn();
    void OnDashAttackEnd() { OnAttackEnd(); }
    void OnSkillOn(int effId) override;
    /// Ends one phase of a skill that has several, or else the skill.
    void OnSkillEnd() override;
    void OnSkillSlowStart(float animSpeed) override;
    void OnSkillSlowEnd() override;

    void OnWhirlWindHit(BaseCharacter& /*enemy*/) const { PlayAttackSnd(); }
    static bool IsLastDancePhase(int phase);

private:
    std::span<const Skill> Skills() const override;
    void OnEnemyContact(BaseCharacter& enemy) override;
    bool OpensBoxes() const override { return true; }
    void PlayAttackSnd() const;

    void OnMsg_DashAttack(const DashAttack_MsgData& data) { StartDash(data, eState::DashAttack); }
    void OnMsg_FatalCircle(const FatalCircle_MsgData& data);
    void OnMsg_WhirlWind(const WhirlWind_MsgData& data);
    void OnMsg_ShadowDance(const ShadowDance_MsgData& data) { StartSkill(SkillID::Shadow_Dance, {data.dir, data.pos}); }

    void Attack_Enter(const StateParam& param) override;
    void DashAttack_Enter();
    void PowerSlash_Enter() { m_PowerSlashPhase = 0; }
    void ShockWave_Enter();
    void FatalCircle_Enter();
    void WhirlWind_Enter();
    void WhirlWind_Update(float delta) { IdleAfter(m_CurSkillTimeMax, delta); }
    void ShadowDance_Enter();

    float m_ShadowDanceradius = 3;
    /// Both count from 0.
    int m_ShadowDancePhase = 0;
    int m_PowerSlashPhase = 0;
};

} // namespace Quoril
