/// The shipped game in a battle whose stage has been cleared away, so that a test places every fighter itself.
#pragma once

#include "actors/characters/BaseHero.h"
#include "actors/characters/BaseMonster.h"
#include "actors/controllers/BaseCtrl.h"
#include "actors/messages/SendObjMsgHelper.h"
#include "actors/pools/ObjectManager.h"
#include "actors/rules/PlayerHelper.h"
#include "combatants/heroes/HeroCtrl.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "playtest/Staging.h"
#include "scenes/battle/BaseZone.h"
#include "support/EngineTest.h"

#include <deque>

namespace Quoril {

/// Rows of Mob_ref_tbl.
namespace Mon {
constexpr int Boar = 0, Skeleton = 1, SkeletonArcher = 2, StoneBoss = 3, StormBoss = 9, Spawner = 11, Troll = 12;
} // namespace Mon

class Arena : public EngineTest {
protected:
    /// High enough for all four skills.
    static constexpr int HeroLevel = 30;
    static constexpr float Plenty = 1e6f;

    void SetUp() override { m_Player.emplace(m_Options); }
    void TearDown() override { EXPECT_EQ(Engine::Log::ErrorCount(), 0); }

    /// Leaves the hero at the origin, facing +z.
    void Begin(JobType job) {
        Playtest::StartBattle(*m_Player, job, 0, HeroLevel);
        ASSERT_TRUE(WaitFor(&PlayerHelper::IsPlayerAllReady));
        for (BaseZone* zone : Node::FindAll<BaseZone>())
            zone->GetNode().SetActive(false);
        Reset();
        Wait(1);
    }

    /// Takes every monster away, and puts the hero back on its spot, whole.
    void Reset() {
        for (BaseMonster* monster : std::vector(ObjectManager::m_Monsters))
            ObjectManager::PayBackMob(monster->GetId(), *monster, false);
        SendObjMsgHelper::SendMsg_Idle(Hero().GetName(), Hero().GetName(), Engine::Axis::Forward, {});
        Fill(Hero(), Plenty);
    }

    /// A monster that has appeared, and has yet to make its first move.
    BaseMonster& Spawn(int id, Vec3 position, MonGrade grade = MonGrade::NORMAL) {
        ObjectManager::LoadMonSource(id, 1);
        BaseMonster& monster = *ObjectManager::IssueMon(id, ObjectManager::NextMonName(), false);
        monster.Spawn(grade, HeroLevel, position, Hero().Position() - position);
        monster.ChangeState(BaseMonster::eState::Idle);
        return monster;
    }

    /// A monster that only stands there, and outlasts anything.
    BaseMonster& Dummy(Vec3 position, int id = Mon::Skeleton) {
        BaseMonster& monster = Spawn(id, position);
        monster.GetCtrl()->SetAwake(false);
        Fill(monster, Plenty);
        return monster;
    }

    /// Counts the times that the character loses hit points from now on.
    const int& CountHits(BaseCharacter& target) {
        int& hits = m_Counters.emplace_back(0);
        target.StatusChanged.Subscribe(&Hero(), [&hits, last = Hp(target)](BaseCharacter& hit, BaseStatT) mutable {
            hits += Hp(hit) < std::exchange(last, Hp(hit));
        });
        return hits;
    }

    static void Fill(BaseCharacter& character, float hp) {
        character.SetStatusBase(BaseStatT::MHP, hp);
        character.SetStatusBase(BaseStatT::HP, hp);
    }

    static BaseHero& Hero() { return *ObjectManager::m_MyHeroScript; }
    static HeroCtrl& CtrlOf(const BaseHero& hero) { return dynamic_cast<HeroCtrl&>(*hero.GetCtrl()); }
    static float Hp(const BaseCharacter& character) { return character.GetStatusBase(BaseStatT::HP); }

    void HoldAttack(bool held) { (held ? Engine::Input::KeyDown : Engine::Input::KeyUp)(AttackKey); }
    void Wait(float seconds) { m_Player->Wait(seconds); }
    [[nodiscard]] bool WaitFor(const std::function<bool()>& condition, float seconds = 10) {
        return m_Player->WaitFor(condition, seconds);
    }
    [[nodiscard]] bool WaitForState(const BaseActor& actor, int state, float seconds = 10) {
        return WaitFor([&] { return actor.GetCurState() == state; }, seconds);
    }

    /// Declared first, since the listeners that count into them live until the game ends.
    std::deque<int> m_Counters;
    std::optional<Playtest::Player> m_Player;

private:
    static constexpr Engine::Key AttackKey = Engine::Key::J;
};

} // namespace Quoril
