// The registries of a battle, and the effects that come out of their pools.
#include "actors/ArenaTest.h"
#include "actors/effects/FxManager.h"
#include "actors/pools/CtrlManager.h"
#include "actors/pools/ObjectManager.h"
#include "actors/rules/PlayerHelper.h"
#include "core/defines/BulletDefine.h"
#include "core/defines/EffDefine.h"
#include "core/profile/PlayerDataManager.h"

using namespace Quoril;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Registry : public ArenaTest {};

class Effects : public ArenaTest {
protected:
    Effects() {
        // The particles are emitted for one second and live for half a second, so without a life
        // time the effect plays out after about 1.5 seconds.
        WriteContent(fmt::format("{}.json", EffDefine::m_EffSrcPaths[Effect::LevelUp]), R"({
            "components": { "BaseEff": {} },
            "children": [{ "name": "Sparks", "components": { "ParticleSystem": { "duration": 1, "life": 0.5, "rate": 20, "loop": false } } }] })");
    }
};

} // namespace

TEST_F(Registry, AnIdOutsideItsTableIsLoggedAndYieldsNothing) {
    const std::string name = AddMonster().GetName();
    const Log::Capture log;
    // The ids are tried at both ends, one past the last entry and below zero, because checking
    // only the upper bound would let -1 index the table.
    EXPECT_EQ(FxManager::PlayEff(Effect::Count, {}, {}), nullptr);
    EXPECT_EQ(FxManager::PlayEff(-1, {}, {}, 0, EffT::HeroEffect), nullptr);
    SendObjMsgHelper::SendMsg_CreateBullet(name, name, {}, {}, {.bulletId = Bullet::Count});
    SendObjMsgHelper::SendMsg_CreateBullet(name, name, {}, {}, {.bulletId = -1});
    // Three monsters are asked for but one error is expected: the id is refused once, not once per
    // monster.
    SendObjMsgHelper::SendMsg_CreateMonsters(name, name, {.monId = -5, .monCount = 3});
    EXPECT_THAT(log.Lines(Log::Level::Error),
                ElementsAre("In use all Object:49", "In use all Object:-1", "Not Found srcIdx:11",
                            "Not Found srcIdx:-1", "Not Found srcIdx:-5"));
    EXPECT_EQ(ObjectManager::m_Monsters.size(), 1);
}

TEST_F(Registry, ASecondReturnIsRefusedAndTakesNobodysController) {
    BaseMonster& returned = AddMonster();
    // Enough to use up the controllers' pool, so that the next monster inherits the returned one's controller.
    for (int i = 0; i < 8; ++i)
        AddMonster();
    BaseMonster& heir = *ObjectManager::IssueMon(Brute, "Heir", false);
    ObjectManager::PayBackMob(Brute, returned, false);
    // Without this handover the rest would prove nothing, hence the assertion. The returned
    // monster still points to the controller that now serves the heir.
    ASSERT_EQ(CtrlManager::IssueMonCtrl(heir), returned.GetCtrl());

    const Log::Capture log;
    ObjectManager::PayBackMob(Brute, returned, false);
    EXPECT_THAT(log.Lines(Log::Level::Error), ElementsAre("Error PayBack:Test/Monster"));
    // Nine controllers, the heir's among them. Had the second return gone through, it would have
    // released the one now serving the heir.
    EXPECT_EQ(CtrlManager::m_MonCtrls.size(), 9);
}

TEST_F(Registry, EachBattleStartsItsNumbersAfresh) {
    // A Ref turns false once its object is destroyed, so it can still be asked after Clean, when a
    // plain reference would dangle.
    const Ref<BaseHero> hero = &AddHero();
    AddMonster();
    ObjectManager::CleanMon();
    EXPECT_FALSE(ObjectManager::IsLoadedMonSource(Slinger));
    EXPECT_THAT(CtrlManager::m_MonCtrls, IsEmpty());
    ObjectManager::Clean();
    CtrlManager::Clean();
    EXPECT_FALSE(hero || PlayerHelper::IsSuperPeer());

    ObjectManager::Init(JobType::WARRIOR);
    CtrlManager::Init();
    // CleanMon has dropped the monster sources, so this one is loaded again. Uids and names then
    // restart, from 1 for the hero and from Monster_0 for the monster.
    ObjectManager::LoadMonSource(Slinger, 1);
    EXPECT_EQ(AddHero().GetUid(), 1);
    EXPECT_EQ(AddMonster().GetName(), "Monster_0");
}

TEST_F(Registry, WayPointsAreAskedForOnlyInModesThatHaveAStage) {
    const Log::Capture log;
    for (const GameModeType mode : {GameModeType::Infinity_Tower, GameModeType::PVP_TEAM, GameModeType::OPEN_WORLD}) {
        PlayerDataManager::m_GameModeT = mode;
        // Both searches yield null in all three modes but differ in what they log: none for the
        // tower, both for PVP_TEAM and one for OPEN_WORLD, three lines in all.
        EXPECT_EQ(PlayerHelper::SearchGuideWayPoint({}), nullptr);
        EXPECT_EQ(PlayerHelper::SearchNextWayPoint({}), nullptr);
    }
    EXPECT_THAT(log.Lines(Log::Level::Error),
                ElementsAre("Invalid GameMode:PVP_TEAM", "Invalid GameMode:PVP_TEAM", "Invalid GameMode:OPEN_WORLD"));
}

TEST_F(Effects, EndWithTheirLifeTimeOrWhenPlayedOut) {
    // Each case gives a life time and the span in which the effect must end. Three seconds outlast
    // the particles, so a set life time also keeps a finished effect active; zero leaves the end
    // to the particles.
    for (auto [lifeTime, earliest, latest] :
         {std::tuple{0.5f, 0.45f, 0.55f}, {3.0f, 2.95f, 3.05f}, {0.0f, 1.3f, 1.6f}}) {
        // The reference stays valid after the effect ends, because the node goes back to its pool
        // inactive and is not destroyed.
        const Node& effect = *FxManager::PlayEff(Effect::LevelUp, {}, {}, lifeTime);
        RunFor(earliest);
        EXPECT_TRUE(effect.IsActive()) << lifeTime;
        RunFor(latest - earliest);
        EXPECT_FALSE(effect.IsActive()) << lifeTime;
    }
}

TEST_F(Effects, OnlyAHeroEffectWithAParentTurnsAndFollows) {
    BaseHero& hero = AddHero(JobType::WARRIOR, {2, 0, 0});
    const Node& loose = *FxManager::PlayEff(0, {7, 0, 7}, {1, 0, 0}, 1, EffT::HeroEffect);
    Node& held = *FxManager::PlayEff(1, {7, 0, 7}, {1, 0, 0}, 1, EffT::HeroEffect);
    hero.PlaceAt({4, 0, 0});
    EXPECT_EQ(loose.Position(), Vec3(7, 0, 7));
    EXPECT_EQ(loose.Forward(), Vec3(0, 0, 1));
    // The held effect ignores the position it was asked for and sits one unit above the hero,
    // moving along from x 2 to x 4. The loose one keeps its place and its default facing.
    EXPECT_THAT(held.Position(), IsNear(Vec3(4, 1, 0), 0.001f));
    EXPECT_THAT(held.Forward(), IsNear(Vec3(1, 0, 0), 0.001f));

    const Log::Capture log;
    // Stopping an effect that has already been stopped still reports success and logs nothing;
    // only null is refused.
    EXPECT_TRUE(FxManager::StopEff(&held) && FxManager::StopEff(&held));
    EXPECT_FALSE(FxManager::StopEff(nullptr));
    EXPECT_TRUE(!held.IsActive() && !held.Parent());
    EXPECT_THAT(log.Lines(Log::Level::Error), IsEmpty());
}

TEST_F(Effects, OneTakenBackWhilePlayingLetsGoOfItsOwner) {
    Node& owner = Node::Create("Owner");
    Node* effect = FxManager::PlayEff(Effect::LevelUp, {}, {});
    effect->SetParent(&owner);
    owner.SetActive(false);
    // The pool hands out the effect that is still playing. It has to leave its parent first, since
    // a node under an inactive owner would stay inactive itself.
    EXPECT_EQ(FxManager::PlayEff(Effect::LevelUp, {}, {}), effect);
    EXPECT_TRUE(effect->IsActive());
}
