/// What the controllers of all attacking monsters share: wait out the cool time, chase the nearest hero, and attack it
/// once it is in reach.
#pragma once

#include "combatants/monsters/MobCtrl.h"

namespace Quoril {

class BaseCharacter;
class BaseHero;
class FightingMonster;
class MonsterSkill;
class RangeAttackSkill;

class ChasingCtrl : public MobCtrl {
public:
    /// The monster's weapon sphere has touched a hero.
    void OnNearAttackHit(BaseCharacter& hero, const RangeAttackSkill& skill) const;

protected:
    using AttackBuilder = void (*)(std::string_view, std::string_view, Vec3, Vec3, int);

    /// Binds the monster, which is yielded as a `Kind`. One of another class is left standing.
    template <class Kind>
    Kind* BindFighter(int id, std::string_view targetName) {
        MobCtrl::Init(id, targetName);
        Kind* monster = MonsterAs<Kind>();
        Start(monster);
        return monster;
    }

    /// Chooses an attack and commands it.
    virtual void DoSkill(const BaseHero& hero) = 0;
    /// Sets off from standing: straight at the hero or round one of its sides, so that a pack surrounds it.
    virtual void StartChase(const BaseHero& hero);
    /// How long a hero reels from the weapon; 0 leaves it to the hero.
    virtual float ReactionTime() const { return 0; }

    void Attack(AttackBuilder builder, int skillIdx, const MonsterSkill& skill, const BaseHero& hero);
    void Chase(const BaseHero& hero, float angle);
    /// The nearest hero within the monster's chase sight; null for none.
    BaseHero* HeroInSight() const;

    /// What is left of the pause after an attack. It runs only while the monster stands.
    float m_CurCoolTime = 0;

private:
    void Start(FightingMonster* monster);
    bool TryAttack();
    void Idle_Update(float delta);
    void MoveTo_Update(float delta);

    Ref<FightingMonster> m_Fighter;
    /// The degrees by which the goal of the chase is swung around the hero.
    float m_ChaseAngle = 0;
};

} // namespace Quoril
