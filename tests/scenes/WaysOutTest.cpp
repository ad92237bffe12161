#include "core/CommonHelper.h"
#include "data/FileManager.h"
#include "data/sets/StageSets.h"
#include "engine/input/Key.h"
#include "engine/storage/Preferences.h"
#include "lobby/items/Inventory.h"
#include "lobby/items/PossibleItems.h"
#include "scenes/BattleTest.h"
#include "scenes/props/TreasureBoxTrig.h"

#include <functional>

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

/// A battle whose first kill raises the hero to a level that earns a skill upgrade, with a chest of 20 gold, and whose
/// boss drops a crystal.
class LeavingABattle : public BattleTest {
protected:
    static constexpr int Crystal = 2, ChestId = 1001;

    void SetUp() override {
        WriteZones(
            {Wave("Pack", Goblin, 10) + "," + Wave("Boss", Troll, 1, "BOSS") +
             R"(, { "template": "Props/Chest", "position": [3, 0, 3], "with": { "id": 1001, "least": 20, "most": 20 } })"});
    }

    void Begin() {
        Playtest::Boot(Play());
        LevelsStruct row = *FileManager::FindStageDataFromId(0);
        row.Exp = 2300;
        LevelsStructDataSet::Instance().Put(0, row);
        ServerData::SavesData().OpenedBoxes.clear();
        Start(0, 2);
        m_Before = PlayerDataManager::ActiveHero();
        m_Crystals = Crystals();
        m_Gold = PlayerDataManager::m_Gold;

        float gold = 0;
        int exp = 0;
        BattleManager::GetAndApplyRewardbyKill(MonGrade::NORMAL, gold, exp);
        ASSERT_EQ(BattleManager::GetHeroLvInBattle(), 3);
        ASSERT_EQ(PlayerDataManager::ActiveHero().m_UpgradesLeft, m_Before.m_UpgradesLeft + 1);
        m_Gained = exp;
        BattleManager::GetLootByKill(Troll, MonGrade::BOSS, std::vector{Crystal});
        ASSERT_EQ(Crystals(), m_Crystals + 1);
        for (int blow = 0; blow < 4; ++blow)
            Node::FindFirst<TreasureBoxTrig>()->OnAction();
        m_GoldGained = static_cast<int>(BattleManager::GetGoldInBattleApplyAddPercent());
        ASSERT_EQ(m_GoldGained, static_cast<int>(gold) + 20);
    }

    static bool HasOpenedTheChest(const SavesQB& save) { return std::ranges::count(save.OpenedBoxes, ChestId) > 0; }

    /// What the disk is to hold, once this frame's writes are done.
    SavesQB Saved() {
        Play().Step();
        return SavesQB::FromJson(Engine::Preferences::GetString(ServerData::_saveKey)).value();
    }

    static int Crystals() { return Inventory::Instance().GetCount(PossibleItems::Get(Crystal)); }

    static int SavedCrystals(const SavesQB& save) {
        for (const auto& [index, count] : save.SavedInventorySlots.value_or(std::vector<SlotStateSave>()))
            if (index == Crystal)
                return count;
        return 0;
    }

    static bool LevelMatchesExperience(const HeroInfo& hero) {
        int level = hero.m_Lv;
        return std::cmp_less_equal(FileManager::FindChExpFromId(level)->AcumExp, hero.m_Exp) &&
               !CommonHelper::HeroLevelUpCheck(level, hero.m_Exp);
    }

    HeroInfo m_Before;
    int m_Crystals = 0;
    int m_Gained = 0;
    int m_Gold = 0;
    int m_GoldGained = 0;
};

TEST_F(LeavingABattle, WhatEachWayOutKeepsIsWholeOnTheDisk) {
    using Way = std::function<void(Playtest::Player&)>;
    const auto pause = [](std::string_view button) {
        return [button](Playtest::Player& player) {
            player.PressKey(Engine::Key::Escape);
            player.Tap(fmt::format("Pause/Panel/Frame/Body/{}", button));
        };
    };
    const auto death = [](std::string_view button) {
        return [button](Playtest::Player& player) {
            KillHero();
            player.Tap(fmt::format("DeadSingleRoot/Frame/Ways/{}", button));
        };
    };
    const Way leaveFromOptions = [](Playtest::Player& player) {
        player.PressKey(Engine::Key::Escape);
        player.Tap("Pause/Panel/Frame/Body/Settings");
        player.Tap("Options/Window/Frame/Body/Actions/GiveUp");
    };
    const Way closeTheGame = [](Playtest::Player&) {};

    // A battle left in the middle keeps nothing, and nothing of it waits in the game to be saved later.
    enum class Ends { Keeping, Losing, WithTheGame };
    for (const auto& [name, way, ends] :
         {std::tuple<std::string_view, Way, Ends>{"pause, try again", pause("Retry"), Ends::Losing},
          {"pause, give up", pause("GiveUp"), Ends::Keeping},
          {"options, leave the battle", leaveFromOptions, Ends::Keeping},
          {"death, to town", death("Town"), Ends::Keeping},
          {"death, try again", death("Retry"), Ends::Losing},
          {"closing the game", closeTheGame, Ends::WithTheGame}}) {
        Begin();
        way(Play());
        Play().Wait(3);
        if (ends == Ends::Losing) {
            EXPECT_EQ(PlayerDataManager::ActiveHero(), m_Before) << name;
            EXPECT_EQ(Crystals(), m_Crystals) << name;
            EXPECT_FALSE(HasOpenedTheChest(ServerData::SavesData())) << name;
            Inventory::Instance().Save();
        }
        const SavesQB save = Saved();
        const HeroInfo& hero = save.HeroesInfo->at(Index(JobType::WARRIOR));
        EXPECT_TRUE(LevelMatchesExperience(hero)) << name << ": level " << hero.m_Lv << ", " << hero.m_Exp;
        if (ends == Ends::Keeping) {
            EXPECT_EQ(hero.m_Lv, 3) << name;
            EXPECT_EQ(hero.m_UpgradesLeft, m_Before.m_UpgradesLeft + 1) << name;
            EXPECT_EQ(hero.m_Exp, m_Before.m_Exp + m_Gained) << name;
            EXPECT_EQ(SavedCrystals(save), m_Crystals + 1) << name;
            EXPECT_EQ(save.Gold, m_Gold + m_GoldGained) << name;
            EXPECT_TRUE(HasOpenedTheChest(save)) << name;
        } else {
            EXPECT_EQ(hero, m_Before) << name;
            EXPECT_EQ(SavedCrystals(save), m_Crystals) << name;
            EXPECT_EQ(save.Gold, m_Gold) << name;
            EXPECT_FALSE(HasOpenedTheChest(save)) << name;
        }
    }
}

} // namespace
} // namespace Quoril
