/// What the four jobs share: moving, attacking, rushing, being hit, dying, and the stats of a level and its skills.
/// A hero decides nothing itself; its controllers send it messages.
#pragma once

#include "actors/characters/BaseCharacter.h"
#include "actors/characters/HeroSkillInfo.h"

namespace Engine {
class AnimatorController;
class BoxCollider;
class ParticleSystem;
class SphereCollider;
} // namespace Engine

namespace Quoril {

class HeroBlur;
struct BaseItem;
struct BaseParts;

class BaseHero : public BaseCharacter {
public:
    /// The jobs number their own states from FirstJobState.
    struct eState : BaseCharacter::eState {
        static constexpr int Rush = 14, Rebirth = 15, Attack = 16, Win = 21, FirstJobState = 22;
        static constexpr int RushMoveToAttack = 50;
        static constexpr int QteA = 100, QteB = 101, QteC = 102, QteD = 103, QteHurt = 104;
    };

    static void Describe(Engine::Type<BaseHero>& type);

    BaseHero();
    ~BaseHero() override;

    /// A job sets m_JobT before it calls this.
    void Init(int uid) override;
    void Enable(Vec3 pos) override;
    void UpdateObj(float delta) override;

    bool IsPossibleAttacked() const override;
    bool IsPossibleMoveTo() const override;
    bool IsPossibleSkill() const override;
    virtual bool IsPossibleRush() const;
    virtual bool IsPossibleGetItem() const { return true; }
    virtual bool IsIronState() const { return false; }
    virtual bool IsSkillState() const { return false; }
    virtual bool IsSkillState(SkillID /*id*/) const { return false; }

    AttackedEffT ResearchAttEffType(AttackedEffT src) const override;
    void PlayAttackedEff(Vec3 attackerPos, int effId, EffT efft) override;
    void SelfDamage(float damage, float resultHp, int effId, int numEffId) override;
    void PlayAttackedVoc();

    // Animation events, which the model relays by name

    void OnAttackStart();
    void OnAttackMoveStart();
    void OnAttackMoveEnd() { SetVelocity({}); }
    void OnAttackEnd();
    void OnWakeEnd() { ChangeState(eState::Idle); }
    virtual void OnSkillEnd();
    virtual void OnSkillPlayEff(int effid);
    void OnRunLeft();
    void OnRunRight();
    void OnBlurOn() { SetBlur(true); }
    void OnBlurOff() { SetBlur(false); }
    void HeroQteTrigger(int /*index*/) {}

    // Stats, skills and equipment

    void SetStatusByLevel(int level) override;
    /// Takes the maxima of the level and fills both.
    void Init_HP_MP(int level);
    void RefreshATT_DEF();
    void RefreshOption();
    void SetMaxHpMpForRebirth();

    void SetSkillInfo(int skillTreeID, int level);
    void ResetSkillInfo();
    /// The first entry, passive before active, that gives this skill or raises this option; null for none.
    const HeroSkillInfo* GetSkillInfo(SkillID id) const;
    const HeroSkillInfo* GetSkillInfo(OptT optT) const;

    /// A null item empties the slot.
    void EquipParts(ItemType itemT, ChEquipT equipT, const BaseItem* recvItem);
    void UnEquipParts(ChEquipT equipT);
    std::span<const BaseParts> GetCostumeParts() const;

    /// Gives the model the animator controller for battle, if the template names one of its own.
    void UseBattleAnimator();
    void SetAutoPlay(bool flag);
    /// The hero is a friend that was called into the battle.
    bool IsSpawnedTeamObj() const;

    /// The damage taken since the last reset, as a share of the maximum hit points.
    float GetAccumAttackedRate() const { return m_AccumAttackedRate; }
    void ResetAccumAttackedRate() { m_AccumAttackedRate = 0; }

    JobType GetJobT() const { return m_JobT; }
    float GetAutoAttackRange() const { return m_AutoAttackRange; }
    float GetMoveSpeed() const { return m_MoveSpeed; }
    /// The point above the head where the name is drawn.
    Node* GetDummyNode() const { return m_DummyNode; }

    int GetAccountId() const { return m_AccountId; }
    void SetAccountId(int accountId) { m_AccountId = accountId; }
    int GetBattleId() const { return m_BattleId; }
    void SetBattleId(int battleId) { m_BattleId = battleId; }
    const std::string& GetNickName() const { return m_NickName; }
    void SetNickName(std::string_view name) { m_NickName = name; }
    const std::string& GetGuildName() const { return m_GuildName; }
    void SetGuildName(std::string_view name) { m_GuildName = name; }
    int GetMarkBack() const { return m_MarkBack; }
    void SetMarkBack(int mark) { m_MarkBack = mark; }
    int GetMarkFront() const { return m_MarkFront; }
    void SetMarkFront(int mark) { m_MarkFront = mark; }

protected:
    virtual void Idle_Enter(const StateParam& param);
    virtual void Attack_Enter(const StateParam& param);
    virtual void Attack_Update(float /*delta*/) {}
    virtual void Attack_Exit();
    virtual void QteA_Enter(const StateParam&) { PlayAnim("QTE-a"); }
    virtual void QteB_Enter(const StateParam&) { PlayAnim("QTE-b"); }
    virtual void QteC_Enter(const StateParam&) { PlayAnim("QTE-c"); }
    virtual void QteD_Enter(const StateParam&) { PlayAnim("QTE-d"); }
    virtual void Qte_Hurt(const StateParam& param);

    /// The update of a dash: it stops the hero just short of m_MoveToPos.
    void RushMoveToAttack_Update();
    void OnMsg_RushMoveToAttack(const MoveTo_MsgData& data) { HeadFor(data, eState::RushMoveToAttack); }
    /// Shows the death view a moment from now, if this is the player's hero.
    Engine::Routine Ready_DeadUI();

    /// Each skips what the template lacks.
    void SetBlur(bool on);
    void SetDust(bool on);
    void SetTrails(bool on);
    void CloseWeapons();
    /// Sets the speed along the ground and keeps the vertical one.
    void SetGroundVelocity(Vec3 velocity);

    JobType m_JobT = JobType::WARRIOR;
    float m_MoveSpeed = 5;
    /// The rush is this many times as fast as running.
    float m_RushSpeed = 8;
    float m_RushTime = 0.5f;
    float m_AutoAttackRange = 0;

    /// The sphere of the melee blows and the box of the area skills, and the nodes that carry them.
    Ref<Node> m_Weapon;
    Ref<Node> m_BulletWeapon;
    Ref<Engine::SphereCollider> m_WeaponCol;
    Ref<Engine::BoxCollider> m_BulletWeaponCol;

    /// The step of the combo, or HeroDefine::DashAttackIndex.
    int m_CurAttackIdx = 0;
    /// The running skill and what was sent with it.
    SkillID m_CurSkillId = SkillID::Min;
    float m_CurSkillRange = 0;
    float m_CurSkillTimeMax = 0;

private:
    void RegistStates();
    void RegisterMsgHandlers();
    void InitSkillInfo();
    void UpdateMPA(float delta);
    void Collapse();
    void Restore(BaseStatT stat, BaseStatT maximum, float amount);
    void RefreshAfterEquipping();
    void ShowModel(bool shown);
    Vec3 NumberPosition() const { return Position() + Engine::Axis::Up; }
    bool OwnsItsBullets() const;

    void Sleep_Enter();
    void Idle_Exit() { SetTrails(false); }
    void Run_Enter();
    void Move_Enter();
    void Move_Update();
    void Move_Exit() { SetPose(StandingPose); }
    void MoveTo_Update();
    void RushMoveToAttack_Enter();
    void Stiff_Enter();
    void Slide_Enter(const StateParam& param);
    void Down_Enter(const StateParam& param);
    void Down_Update(float delta);
    void StunSlide_Enter(const StateParam& param);
    void StunSlide_Update(float delta);
    void Stun_Update(float delta);
    void Die_Enter();
    void Die_Update(float delta);
    void Rush_Enter();
    void Rush_Update(float delta);
    void Rush_Exit();
    void Rebirth_Enter();
    void Win_Enter();

    void OnMsg_Rush(const Rush_MsgData& data);
    void OnMsg_Move(const Move_MsgData& data);
    void OnMsg_Attack(const Attack_MsgData& data);
    void OnMsg_Attacked(const Attacked_MsgData& data);
    void OnMsg_AttackedEff(const AttackedEff_MsgData& data);
    void OnMsg_Buff(const Buff_MsgData& data);
    void OnMsg_Debuff(const Debuff_MsgData& data);
    void OnMsg_LevelUp(const LevelUp_MsgData& data);
    void OnMsg_Die(const Die_MsgData& data);
    void OnMsg_Rebirth(const Rebirth_MsgData& data);
    void OnMsg_CreateBullet(const CreateBullet_MsgData& data);
    void OnMsg_CreateBullets(const CreateBullets_MsgData& data);

    /// What is left of the invulnerability after a rebirth.
    float m_IronTime = 0;
    float m_AccumAttackedRate = 0;

    Asset<Engine::AnimatorController> rac;
    Ref<Node> m_DustObj;
    Ref<Engine::ParticleSystem> m_DustEff;
    std::array<Ref<Node>, 2> m_TrailEffs;
    Ref<Node> m_DummyNode;
    Ref<HeroBlur> hb;

    /// The passive entries, then the active ones.
    std::vector<HeroSkillInfo> m_SkillInfo;
    /// Both by ChEquipT.
    std::vector<BaseParts> m_Parts;
    std::vector<BaseParts> m_CostumeParts;

    int m_AccountId = 0;
    int m_BattleId = 0;
    std::string m_NickName;
    std::string m_GuildName;
    int m_MarkBack = 0;
    int m_MarkFront = 0;
};

} // namespace Quoril
