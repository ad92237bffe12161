#include "core/CommonHelper.h"
#include "data/FileManager.h"
#include "data/sets/MonsterSets.h"
#include "data/sets/StageSets.h"
#include "engine/input/Key.h"
#include "engine/storage/Preferences.h"
#include "hud/HudTest.h"
#include "hud/ending/GameResultView.h"
#include "hud/qte/QTEButton.h"
#include "lobby/items/Inventory.h"
#include "lobby/items/PossibleItems.h"
#include "scenes/BattleTest.h"
#include "scenes/props/TreasureBoxTrig.h"

#include <functional>

namespace Quoril {
namespace {

constexpr int Crystal = 2;

/// What the disk holds once the writes handed over so far are done.
SavesQB SavedNow() { return SavesQB::FromJson(Engine::Preferences::GetString(ServerData::_saveKey)).value(); }

int Crystals() { return Inventory::Instance().GetCount(PossibleItems::Get(Crystal)); }

int SavedCrystals(const SavesQB& save) {
    for (const auto& [index, count] : save.SavedInventorySlots.value_or(std::vector<SlotStateSave>()))
        if (index == Crystal)
            return count;
    return 0;
}

/// A way out of a battle, as the player takes it.
using Way = std::function<void(Playtest::Player&)>;

/// A button of the pause panel.
Way Pause(std::string_view button) {
    return [button](Playtest::Player& player) {
        player.PressKey(Engine::Key::Escape);
        player.Tap(fmt::format("Pause/Panel/Frame/Body/{}", button));
    };
}

bool LevelMatchesExperience(const HeroInfo& hero) {
    int level = hero.m_Lv;
    return std::cmp_less_equal(FileManager::FindChExpFromId(level)->AcumExp, hero.m_Exp) &&
           !CommonHelper::HeroLevelUpCheck(level, hero.m_Exp);
}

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
    static constexpr int ChestId = 1001;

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
        return SavedNow();
    }

    HeroInfo m_Before;
    int m_Crystals = 0;
    int m_Gained = 0;
    int m_Gold = 0;
    int m_GoldGained = 0;
};

TEST_F(LeavingABattle, WhatEachWayOutKeepsIsWholeOnTheDisk) {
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
         {std::tuple<std::string_view, Way, Ends>{"pause, try again", Pause("Retry"), Ends::Losing},
          {"pause, give up", Pause("GiveUp"), Ends::Keeping},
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

/// A boss fight worth several levels to a level-2 hero. Its boss drops a crystal, and so does each of the two guards,
/// who fall after it. The boss is the troll, felled by a blow, or the Stone King, felled by the finisher.
class WinningABattle : public HudTest {
protected:
    static constexpr int StageGold = 500;

    /// The parts of the save that a win changes.
    struct Win {
        HeroInfo hero;
        int gold = 0, spins = 0, crystals = 0;

        explicit Win(const SavesQB& save)
            : hero(save.HeroesInfo->at(Index(JobType::WARRIOR))), gold(save.Gold), spins(save.SpinsCount),
              crystals(SavedCrystals(save)) {}
        bool operator==(const Win&) const = default;
    };

    void SetUp() override {
        WriteZones({Wave("Boss", m_Boss, 1, "BOSS") + "," + Wave("Guards", Goblin, 2) +
                    R"(, { "template": "Triggers/BossFight" })"});
    }

    /// Plays up to the boss's fall, and returns the save as it was before the battle.
    Win Fight(bool clearedBefore) {
        Playtest::Boot(Play());
        LevelsStruct row = *FileManager::FindStageDataFromId(0);
        row.Exp = 2300;
        row.Gold = StageGold;
        row.LootIds = row.BossLootIds = {Crystal};
        LevelsStructDataSet::Instance().Put(0, row);
        for (const int monster : {m_Boss, Goblin}) {
            Mob_lis_tblstruct kind = *Mob_lis_tblstructDataSet::Instance().Get(monster);
            kind.LOOT_CHANCE.resize(std::max<std::size_t>(kind.LOOT_CHANCE.size(), Crystal + 1));
            kind.LOOT_CHANCE[Crystal] = 1;
            Mob_lis_tblstructDataSet::Instance().Put(monster, kind);
        }
        StageClearInfo& first = *PlayerDataManager::GetStageClearInfo(JobType::WARRIOR, 0);
        first.m_bNClear = first.m_bTClear = false;
        PlayerDataManager::SetClearStageID(JobType::WARRIOR, -1);
        if (clearedBefore) {
            PlayerDataManager::SetStageClear(JobType::WARRIOR, 0, StageClearT::Min, StageRankT::D, 999);
            PlayerDataManager::SetClearStageID(JobType::WARRIOR, 0);
        }
        Start(0, 2);
        Inventory::Instance().Save();
        const Win before(Saved());

        for (const char* trigger : {"Boss", "Guards", "BossFight"})
            Fire(trigger);
        Play().Wait(3.5f);
        PlayerHelper::SetAwakeMonsters(false);
        BaseMonster& boss = *Living().front();
        if (m_Boss == Troll)
            boss.ForceDead();
        else
            Finish(boss);
        EXPECT_TRUE(PlayerHelper::IsStageClear());
        m_FellAt = Play().Seconds();
        return before;
    }

    /// The three waves of the finisher, each tapped whole.
    void Finish(BaseMonster& boss) {
        SetHpShare(boss, 0.5f);
        Play().Tap("QTE/Start");
        for (const int targets : {3, 4, 5}) {
            ASSERT_TRUE(Play().WaitFor([] { return Node::FindFirst<QTEButton>(); }, 5));
            for (int k = 0; k < targets; ++k)
                Play().Tap(fmt::format("QTE/{}", k));
            ASSERT_TRUE(Play().WaitFor([] { return !Node::FindFirst<QTEButton>(); }, 6));
        }
        ASSERT_TRUE(Play().WaitFor([&boss] { return boss.IsKilled(); }, 12));
    }

    SavesQB Saved() {
        Play().Step();
        return SavedNow();
    }

    /// A text of the result view, at a path that starts from the first node of its name in the view.
    static std::string ResultText(std::string_view path) {
        const std::size_t slash = path.find('/');
        Node* first = Node::FindFirst<GameResultView>()->GetNode().FindBelow(path.substr(0, slash));
        return first->FindChild(path.substr(slash + 1))->Get<Engine::Text>()->GetText();
    }

    /// A game cut short at any moment from the boss's fall on keeps all that the battle won, and the result view
    /// shows just that.
    void ExpectTheWinToStand(bool clearedBefore) {
        const std::string row = fmt::format("cleared before: {}", clearedBefore);
        const Win before = Fight(clearedBefore);

        std::vector<Win> kept{Win(Saved())};
        for (const float seconds : {1.0f, 2.5f, 5.0f}) {
            Play().Wait(static_cast<float>(seconds - Play().Seconds() + m_FellAt));
            kept.emplace_back(Saved());
        }
        ASSERT_TRUE(Play().WaitFor(IsAtResult, 9)) << row;
        kept.emplace_back(Saved());
        const Win shown = kept.back();
        const StageClearInfo& clear = shown.hero.m_StageClearInfoList.front();
        const int seconds = static_cast<int>(clear.m_NClearTime);
        EXPECT_EQ(ResultText("Level/Number"), std::to_string(shown.hero.m_Lv)) << row;
        EXPECT_EQ(ResultText("Experience/Value"), CommonHelper::GetExpText(shown.hero.m_Lv, shown.hero.m_Exp)) << row;
        EXPECT_EQ(ResultText("Time/Value"), fmt::format("{:02}:{:02}", seconds / 60, seconds % 60)) << row;
        EXPECT_EQ(ResultText("Rank/Letter"), Engine::EnumName(clear.m_NRankT)) << row;
        EXPECT_EQ(ResultText("GoldFrame/Count"), std::to_string(shown.gold - before.gold)) << row;

        Play().Tap("Ways/Town");
        Play().WaitForScene(Keys::LobbyScene);
        const Win final(Saved());
        EXPECT_EQ(final.hero.m_ClearStageID, 0) << row;
        EXPECT_TRUE(clear.m_bNClear) << row;
        EXPECT_NE(clear.m_NClearTime, 999) << row;
        EXPECT_GT(final.hero.m_Lv, 3) << row;
        EXPECT_TRUE(LevelMatchesExperience(final.hero)) << row;
        EXPECT_EQ(final.gold, before.gold + StageGold) << row;
        EXPECT_EQ(final.spins, before.spins + (clearedBefore ? 0 : 1)) << row;
        EXPECT_EQ(final.crystals, before.crystals + 3) << row;
        // Nothing is added after the fall, or taken back, but the crystals of guards who fall later.
        for (std::size_t moment = 0; moment < kept.size(); ++moment) {
            Win sameBut = kept[moment];
            sameBut.crystals = final.crystals;
            EXPECT_TRUE(sameBut == final) << row << ", moment " << moment << ": level " << sameBut.hero.m_Lv
                                          << ", gold " << sameBut.gold << ", spins " << sameBut.spins;
            EXPECT_GE(kept[moment].crystals, before.crystals + 1) << row << ", moment " << moment;
        }
        EXPECT_TRUE(kept.back() == final) << row;
    }

    int m_Boss = Troll;
    double m_FellAt = 0;
};

TEST_F(WinningABattle, StandsOnTheDiskFromTheBossesFallOn) {
    for (const bool clearedBefore : {false, true})
        ExpectTheWinToStand(clearedBefore);
}

TEST_F(WinningABattle, NoWayOutAfterTheFallTakesTheWinBackOrPaysItTwice) {
    const Way retryAtTheResult = [](Playtest::Player& player) {
        ASSERT_TRUE(player.WaitFor(IsAtResult, 9));
        player.Tap("Ways/Retry");
    };
    const Way closeTheGame = [](Playtest::Player&) {};
    // The game is closed last, since the next start would read the save anew.
    for (const auto& [name, way] : {std::pair<std::string_view, Way>{"pause, try again", Pause("Retry")},
                                    {"pause, give up", Pause("GiveUp")},
                                    {"try again at the result", retryAtTheResult},
                                    {"closing the game", closeTheGame}}) {
        Fight(false);
        Play().Wait(1);
        const Win won(Saved());
        way(Play());
        if (name != "closing the game")
            Play().Wait(3);
        const Win kept(name == "closing the game" ? SaveOnDisk() : Saved());
        EXPECT_EQ(won.hero.m_ClearStageID, 0) << name;
        EXPECT_TRUE(kept.hero == won.hero) << name << ": level " << kept.hero.m_Lv << ", " << kept.hero.m_Exp;
        EXPECT_EQ(kept.gold, won.gold) << name;
        EXPECT_EQ(kept.spins, won.spins) << name;
        EXPECT_GE(kept.crystals, won.crystals) << name;
    }
}

class WinningTheFinisher : public WinningABattle {
protected:
    WinningTheFinisher() { m_Boss = StoneBoss; }
};

TEST_F(WinningTheFinisher, StandsOnTheDiskFromTheFinishingBlowOn) { ExpectTheWinToStand(false); }

} // namespace
} // namespace Quoril
