/// An actor that fights or can be hit: it has stats, buffs, debuffs and a team.
#pragma once

#include "actors/characters/CharStat.h"
#include "actors/messages/MsgData.h"
#include "actors/objects/BaseActor.h"
#include "actors/rules/Buffs.h"

namespace Engine {
class CapsuleCollider;
} // namespace Engine

namespace Quoril {

class BaseCharacter : public BaseActor {
public:
    /// The states of every character. A subclass derives its own eState from this one and numbers on from Max.
    struct eState {
        static constexpr int None = 0, Sleep = 1, Advent = 2, Idle = 3, Move = 4, MoveTo = 5, Turn = 6;
        static constexpr int CriticalStiff = 7, Stiff = 8, Slide = 9, Down = 10, StunSlide = 11, Stun = 12;
        static constexpr int Die = 13, Max = 14;
    };

    static void Describe(Engine::Type<BaseCharacter>& type);

    void Init(int uid) override;
    void Enable(Vec3 pos) override;
    void UpdateObj(float delta) override;

    bool IsDead() const { return m_CurState == eState::Die; }
    virtual bool IsPossibleAttacked() const;
    virtual bool IsPossibleMoveTo() const { return CanAct(); }
    virtual bool IsPossibleSkill() const { return CanAct(); }

    // Stats. A type out of range is ignored, and reads as 0.

    /// Stores the level and works out the stats for it.
    void SetLevel(int level);
    virtual void SetStatusByLevel(int /*level*/) {}
    void SetGrowth(GrowthT growthT, int value);
    virtual int GetGrowth(GrowthT growthT) const;
    void SetStatusBase(BaseStatT baseStatT, float value);
    /// The stat with its bonus.
    virtual float GetStatusBase(BaseStatT baseType) const;
    /// The stat as stored.
    virtual float GetStatusBaseOrg(BaseStatT baseType) const;
    /// The bonus of the stat: a percentage, but for MPC an amount.
    virtual float GetStatusBaseP(BaseStatT baseType, bool addPvp) const;
    void SetStatusOption(OptT optT, float value);
    /// The option with what buffs and debuffs add to it.
    virtual float GetStatusOption(OptT optionType) const;
    /// The attribute of the character's own hits, and its chance in percent.
    void GetDmgAttT(DmgAttT& outDmgAttT, float& outValue) const;

    static bool CheckGrowth(GrowthT growthT) { return growthT == GrowthT::LV; }
    static bool CheckStatusBase(BaseStatT t) { return t >= BaseStatT::MIN && t < BaseStatT::MAX; }
    static bool CheckStatusOption(OptT t) { return t >= OptT::Min && t < OptT::Max; }

    /// Raised after a base stat was stored.
    Engine::Event<BaseCharacter&, BaseStatT> StatusChanged;

    // Buffs and debuffs. Adding one of a type that is already held starts it over.

    void AddBuff(BuffType type, float time, float value) { m_Buffs.Add(type, time, *this, value); }
    void AddDebuff(DeBuffT type, float time, float value) { m_Debuffs.Add(type, time, *this, value); }
    float GetBuffValue(BuffType type) const { return m_Buffs.ValueOf(type); }
    float GetDeBuffValue(DeBuffT type) const { return m_Debuffs.ValueOf(type); }
    bool HasDebuff(DeBuffT type) const { return m_Debuffs.Has(type); }

    // Being hit

    /// The reaction that a hit causes in the present state; None makes the hit miss altogether.
    virtual AttackedEffT ResearchAttEffType(AttackedEffT srcType) const { return srcType; }
    /// Shows a hit that came from `pos`.
    virtual void PlayAttackedEff(Vec3 pos, int effId, EffT efft);
    /// One tick of the character's own debuff; `damage` is negative.
    virtual void SelfDamage(float damage, float resultHp, int effId, int numEffId);

    /// Characters of one team do not hit each other.
    int GetTeamId() const { return m_TeamId; }
    /// What the character's own skill effects and shots are tinted with, such as a boss's in its land's colours.
    Color GetEffTint() const { return m_EffTint; }
    void SetTeamId(int teamId) { m_TeamId = teamId; }
    /// 0, 1, 2 ... since the last Enable.
    int GetBulletUid() { return m_BulletUidCount++; }

    Engine::CapsuleCollider* GetCapsuleCol() const { return m_CapsuleCol; }
    float GetBodyRadius() const;
    /// Along the ground, from the player's hero beside this one; zero for the hero himself or one that stands far off.
    Vec3 AwayFromMyHero() const;
    void EnableCapsuleCol(bool flag);

    /// Where the main camera sees the character, mirrored when that is behind the camera.
    Vec3 GetScreenPos() const;
    /// Between the left and the right edge of the screen.
    bool IsInnerCameraFrustum() const;

protected:
    /// The values of the animator's "State" parameter.
    static constexpr int StandingPose = 0, RunningPose = 2;
    /// A walk ends this near to its goal.
    static constexpr float ArrivalDistance = 0.1f;
    /// How long a character takes to face whoever hit it.
    static constexpr float FlinchTurnTime = 0.1f;

    void SetPose(int pose, float speed = 1) { PlayAnim("State", speed, pose); }
    /// Plays a sound at the character; -1 is none.
    void PlaySnd(int sndId) const;
    /// Plays a public effect to its end.
    Node* PlayEff(int effId, Vec3 position) const;

    /// Counts a hit of the player's hero toward the combo.
    static void CountCombo(const Attacked_MsgData& hit);
    /// Starts the debuff of the hit's attribute. Poison and fire change the hit points by `total` over their time.
    void AddDebuffOf(const Attacked_MsgData& hit, float total);
    bool IsOutOfHp() const;
    /// Issues one bullet with its controller, which resolves hits only when `awake`.
    void FireBullet(const MsgFields::Shot& shot, Vec3 pos, Vec3 dir, bool awake, float dropDelay = 0, float scale = 1);

    /// Stands and faces as a command says. False, with nothing changed, for the dead, who take no commands.
    bool TakePose(const MsgFields::Pose& pose);
    /// Turns toward a goal and enters the state that leads there.
    void HeadFor(const MsgFields::MoveTo& way, int state);
    /// Turns toward the attacker and enters a hit reaction, whose enter handler gets the force.
    void Flinch(int state, float time, Vec3 forceOrigin, Vec3 force);
    /// The update of a state that simply runs out.
    void IdleAfter(float seconds, float delta);
    /// A hit that names no time leaves it to the receiver.
    static float TimeOr(float asked, float usual) { return asked > 0 ? asked : usual; }

    // Handlers that heroes and monsters share.
    void OnMsg_Idle(const Idle_MsgData& data);
    void OnMsg_MoveTo(const MoveTo_MsgData& data);
    /// Ends a hit reaction after its time.
    void Reaction_Update(float delta) { IdleAfter(m_AttackedEffTimeMax, delta); }
    void Stun_Exit();

    CharStat m_Stat;
    int m_TeamId = 0;
    Color m_EffTint = Color::White();
    bool m_bMute = false;
    Vec3 m_MoveDirection{0};
    Vec3 m_MoveToPos{0};
    /// The lengths of the present hit reaction, stun and turn.
    float m_AttackedEffTimeMax = 0;
    float m_StunTimeMax = 0;
    float m_TurnTimeMax = 0;
    Ref<Node> m_StunEff;
    /// Where hit effects are attached.
    Ref<Node> m_MPoint;
    Ref<Engine::CapsuleCollider> m_CapsuleCol;

private:
    bool CanAct() const;

    int m_BulletUidCount = 0;
    TimedEffects<BuffType> m_Buffs;
    TimedEffects<DeBuffT> m_Debuffs;
};

} // namespace Quoril
