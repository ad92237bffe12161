#include "scenes/BattleTest.h"

namespace Quoril {
namespace {

/// A boss and two guards that stand beside the hero, in a stage that ends with their fight.
class BossFight : public BattleTest {
protected:
    void SetUp() override {
        WriteZones({Wave("Boss", Troll, 1, "BOSS") + "," + Wave("Guards", Goblin, 2) +
                    R"(, { "template": "Triggers/BossFight" })"});
    }

    /// Returns the boss, once it has made its entrance.
    BaseMonster& Begin() {
        Start();
        for (const char* trigger : {"Boss", "Guards", "BossFight"})
            Fire(trigger);
        Play().Wait(3.5f);
        for (BaseMonster* monster : Living())
            if (monster->GetGrade() != MonGrade::BOSS)
                (m_Guard = monster)->PlaceAt(Hero().Position() + Vec3(1, 0, 1));
        return *Living().front();
    }

    /// A guard's blow, or a burn, that leaves the hero without hit points.
    void Fell(bool byBlow) const {
        if (byBlow)
            SendObjMsgHelper::SendMsg_Attacked(Hero().GetName(), m_Guard->GetName(), {.dmg = 1e5f, .resultHp = 0});
        else
            Hero().SelfDamage(-1e5f, 0, 0, 0);
    }

    static bool DeathViewIsOpen() {
        const Node* view = Node::Find("UI Root/Camera/_InDead/DeadSingleRoot");
        return view && view->IsActive();
    }

    Ref<BaseMonster> m_Guard;
};

TEST_F(BossFight, OnceTheBossHasFallenTheHeroCannotDie) {
    // When the fatal blow comes: at the very moment of the fall, in the slow motion, in the victory.
    for (auto [after, byBlow] : {std::pair{0.0f, true}, {0.0f, false}, {1.0f, true}, {4.0f, false}}) {
        BaseMonster& boss = Begin();
        boss.ForceDead();
        if (after > 0)
            Play().Wait(after);
        Fell(byBlow);
        EXPECT_FALSE(Play().WaitFor(DeathViewIsOpen, 9 - after)) << after << " " << byBlow;
        EXPECT_GT(Hero().GetStatusBase(BaseStatT::HP), 0) << after << " " << byBlow;
        EXPECT_EQ(Hero().GetCurState(), BaseHero::eState::Win) << after << " " << byBlow;
        ASSERT_TRUE(IsAtResult()) << after << " " << byBlow;
        EXPECT_EQ(PlayerDataManager::GetClearStageID(JobType::WARRIOR), 0);
        EXPECT_FALSE(m_Guard->IsCtrlAwake()) << "the guards stand down";
    }
}

TEST_F(BossFight, ABossThatFallsWhileTheHeroIsDownIsWonOnlyByARebirth) {
    BaseMonster& boss = Begin();
    Fell(true);
    ASSERT_TRUE(Play().WaitFor(DeathViewIsOpen, 3));
    boss.ForceDead();
    Play().Wait(10);
    EXPECT_FALSE(IsAtResult());
    EXPECT_FALSE(PlayerHelper::IsStageClear());

    Play().Tap("Rebirth");
    Play().Tap("HouseAd/Frame/Collect");
    ASSERT_TRUE(Play().WaitFor(IsAtResult, 12));
    EXPECT_EQ(Hero().GetCurState(), BaseHero::eState::Win);
    EXPECT_EQ(PlayerDataManager::GetClearStageID(JobType::WARRIOR), 0);
}

} // namespace
} // namespace Quoril
