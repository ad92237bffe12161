/// What all monsters share: appearing, walking, being hit, dying and paying for it, shooting and summoning.
/// A monster decides nothing itself; its controller sends it messages.
#pragma once

#include "actors/characters/BaseCharacter.h"

#include <limits>

namespace Quoril {

class BaseMonster : public BaseCharacter {
public:
    /// A reward or a rate with this value leaves the matter to the stage.
    static constexpr int UnsetReward = std::numeric_limits<int>::min();
    static constexpr float UnsetRate = std::numeric_limits<float>::lowest();

    static void Describe(Engine::Type<BaseMonster>& type);

    void Init(int uid) override;
    void Enable(Vec3 pos) override;
    void Disable() override;
    void UpdateObj(float delta) override;

    /// Puts a freshly issued monster into play: grade, team, level, place, facing, boss bar and controller.
    /// Rates, rewards and loot of its own are set before this.
    void Spawn(MonGrade grade, int level, Vec3 pos, Vec3 dir);

    /// Reads the stat family and the name of the monster's kind.
    void SetStatus();
    /// The grade and the rates must be set before the level.
    void SetGrade(MonGrade grade) { m_Grade = grade; }
    void SetRates(float hpRate, float atkRate, float defRate);
    void SetStatusByLevel(int level) override;
    /// Makes the monster faster and stronger, as a drawn-out boss fight does.
    void SetMonsterUp();
    void SetKillRewards(int gold, int exp);
    void SetSpawnLootIds(std::span<const int> lootIds) { m_SpawnLootIds.emplace(lootIds.begin(), lootIds.end()); }
    void SetMonStatusUI();

    MonGrade GetGrade() const { return m_Grade; }
    /// The text key of the name.
    const std::string& GetDspName() const { return m_DspName; }
    /// The point above the head that bars and numbers start from.
    Node& GetHpPosition() const { return m_HpPosition ? *m_HpPosition : GetNode(); }
    /// From the killing blow until the monster is issued again.
    bool IsKilled() const { return m_bKilled; }

    void SelfDamage(float damage, float resultHp, int effId, int numEffId) override;
    /// Kills the monster in whatever state, unless it is already dying.
    virtual void ForceDead();

    // Animation events, which the model relays by name

    virtual void OnAdventEvent() {}
    virtual void OnDieEvent() {}
    void OnDieEnd();
    virtual void OnSkillMoveStart();
    virtual void OnSkillMoveEnd() { SetVelocity({}); }

    /// Raised once in a monster's life, after its reward was paid.
    Engine::Event<BaseMonster&> Killed;
    /// Raised when the monster goes back to its pool, dead or alive.
    Engine::Event<> Removed;

protected:
    virtual void Sleep_Enter(const StateParam& param);
    virtual void Idle_Enter(const StateParam& param);
    virtual void Advent_Enter(const StateParam& param);
    virtual void Die_Enter(const StateParam& param);

    /// Pays the reward, drops the loot and raises Killed, unless that has happened in this life.
    void PayKill();

    MonGrade m_Grade = MonGrade::NORMAL;

private:
    struct Rates {
        float hp = UnsetRate, attack = UnsetRate, defence = UnsetRate;
    };

    void RegistStates();
    void RegisterMsgHandlers();
    Rates RatesOfMode() const;
    Rates RatesOfStage() const;
    Rates RatesOfOpenWorld() const;
    void ShowBody(bool shown);
    void HideHpBar();
    void ShowHit(const Attacked_MsgData& hit);
    void React(const Attacked_MsgData& hit);
    bool DieIfOutOfHp(Vec3 force);
    void DropGold(int gold);

    void Advent_Update(float delta);
    void Advent_Exit();
    void Walk_Enter();
    void MoveTo_Update();
    void Turn_Update(float delta);
    void Stiff_Enter();
    void Stiff_Update(float delta);
    void Slide_Enter(const StateParam& param);
    void Slide_Update(float delta);
    void Down_Enter(const StateParam& param);
    void StunSlide_Update(float delta);
    void Stun_Enter(const StateParam& param);
    void Stun_Update(float delta);

    void OnMsg_Turn(const Turn_MsgData& data);
    void OnMsg_Attacked(const Attacked_MsgData& data);
    void OnMsg_Die(const Die_MsgData& data);
    void OnMsg_Debuff(const Debuff_MsgData& data);
    void OnMsg_CreateBullet(const CreateBullet_MsgData& data);
    void OnMsg_CreateBullets(const CreateBullets_MsgData& data);
    void OnMsg_CreateMonsters(const CreateMonsters_MsgData& data);

    Ref<Node> m_HpPosition;
    int m_AdventSndId = -1;
    int m_DieSndId = -1;
    /// From 0 up these replace the time that a hit asks for.
    float m_CustomSlideTime = -1;
    float m_CustomStiffTime = -1;
    /// The speed of the lunge within an attack.
    float m_SkillMoveScalar = 0;

    /// Where damage numbers appear.
    Ref<Node> m_DummyCenter;
    Ref<Node> m_HpBar;

    MobStatusT m_Type = MobStatusT::NMB;
    std::string m_DspName;
    bool m_bKilled = false;
    /// What an open-world area sets in place of the stage's values.
    Rates m_Rates;
    int m_GoldReward = UnsetReward;
    int m_ExpReward = UnsetReward;
    std::optional<std::vector<int>> m_SpawnLootIds;
};

} // namespace Quoril
