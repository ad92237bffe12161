/// The boss that strikes and rains stones, and that the Warrior can finish in a quick-time event: the HUD runs three
/// waves of taps, and at a numbered event of each finishing clip the boss looks whether the wave was passed.
#pragma once

#include "combatants/monsters/FightingMonster.h"

namespace Quoril {

class DropBulletSkill;

class Mob03_Warrior : public FightingMonster {
public:
    struct eState : BaseMonster::eState {
        static constexpr int NearAttack = 14, DropBulletAttack = 15, Qte = 16;
    };

    enum eSkill { Strike, Drop };

    static void Describe(Engine::Type<Mob03_Warrior>& type);

    void OnLoaded() override;
    void Init(int uid) override;
    bool IsPossibleAttacked() const override;
    AttackedEffT ResearchAttEffType(AttackedEffT srcType) const override { return WithoutFlinch(srcType); }
    void OnSkillOn() override;

    /// Starts the sequence.
    void QteTrigger();
    /// Events 1 to 3 judge a wave; 4 breaks the sequence off.
    void MonQteTrigger(int index);
    /// The end of the won sequence.
    void QteHeroMove();

    const RangeAttackSkill& GetRangeAttackSkill() const { return *m_RangeAttackSkill; }
    const DropBulletSkill& GetDropBulletSkill() const { return *m_DropBulletSkill; }

    /// The HUD sets it when the player has completed a wave.
    static inline bool isClick = false;

private:
    struct QteEffect;
    struct QteStage;

    const RangeAttackSkill* TouchSkill() const override { return m_RangeAttackSkill; }

    void OnMsg_NearAttack(const NearAttack_MsgData& data) { StartAttack(data, eState::NearAttack); }
    void OnMsg_DropBulletAttack(const DropBulletAttack_MsgData& data) { StartAttack(data, eState::DropBulletAttack); }
    void NearAttack_Enter();
    void DropBulletAttack_Enter();
    void Qte_Update();
    void Qte_Exit();

    void PlayQteStage(const QteStage& stage);
    void PlayQteEffect(const QteEffect& effect);
    void ReleaseHero();
    void FailQte();

    Ref<RangeAttackSkill> m_RangeAttackSkill;
    Ref<DropBulletSkill> m_DropBulletSkill;
    /// How far ahead of the boss the hero is seen in the sequence, although both stand on one spot.
    float m_QteHeroDistance = 0;
    /// Holds the boss and the hero on the spot where the sequence is staged.
    bool isRotate = false;
};

} // namespace Quoril
