/*
 * Checks the item registry, the inventory's ordered slots with their saved form, and the spending
 * of upgrade tries on a skill. The inventory tests need the registry that SetUp spawns; they
 * change the inventory through its single instance and compare it with the save in memory or as
 * loaded back. The upgrade test raises a hero's level to gain tries and spends them until the
 * skill takes no more.
 */
#include "lobby/items/Inventory.h"
#include "game_support/GameTest.h"
#include "lobby/items/PossibleItems.h"
#include "lobby/skills/SkillUpgrader.h"

namespace Quoril {
namespace {

using Slots = std::vector<SlotStateSave>;

class Items : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Spawn(R"({"template": "Lobby/PossibleItems"})");
    }

    static const BaseItemData* Item(int id) { return PossibleItems::Get(id); }
};

TEST_F(Items, TheFirstRegistryStaysAndListsACrystalAndAReceiptOfEachGrade) {
    // A second registry with an empty list comes after the one from SetUp; had it taken over, the
    // lookups below would find nothing.
    Spawn(R"({"components": {"PossibleItems": {"_allItems": []}}})");
    for (int id = 0; id < 12; ++id) {
        EXPECT_EQ(Item(id)->Grade, static_cast<LootGrade>(id % 6));
        EXPECT_EQ(dynamic_cast<const ReceiptItemData*>(Item(id)) != nullptr, id >= 6);
        EXPECT_EQ(PossibleItems::IndexOf(Item(id)), id);
    }
    EXPECT_FALSE(Item(-1) || Item(12));
}

TEST_F(Items, SlotsKeepTheirOrderAndReachTheSaveOnlyWhenSaved) {
    Inventory& inventory = Inventory::Instance();
    // Item 7 gets 2 + 3 and loses 1, so 4 stay in its first slot. Item 0 loses more than it has
    // and its slot goes. The huge count is held at the largest int, and a count of zero still
    // makes a slot.
    for (auto [id, count] : {std::pair{7, 2u}, {0, 1u}, {3, 4'000'000'000u}, {7, 3u}, {5, 0u}})
        inventory.AddItem(Item(id), count);
    inventory.RemoveItem(Item(0), 4'000'000'000u);
    inventory.RemoveItem(Item(7), 1);
    inventory.RemoveItem(Item(11), 1);
    EXPECT_EQ(inventory.GetCount(Item(0)), 0);
    EXPECT_FALSE(ServerData::SavesData().SavedInventorySlots);

    inventory.Save();
    EXPECT_EQ(ServerData::LoadSavedData().SavedInventorySlots,
              (Slots{{7, 4}, {3, std::numeric_limits<int>::max()}, {5, 0}}));
}

TEST_F(Items, ASavedSlotThatMakesNoSenseIsSkipped) {
    // Ids 12 and -1 lie outside the registry and -5 is no count, so three warnings come and one
    // slot stays.
    ServerData::SavesData().SavedInventorySlots = Slots{{12, 1}, {4, 2}, {-1, 1}, {2, -5}};
    const Log::Capture log;
    EXPECT_EQ(Inventory::Instance().SlotCount(), 1);
    EXPECT_EQ(Inventory::Instance().GetItem(0), Item(4));
    EXPECT_EQ(log.Lines(Log::Level::Warning).size(), 3u);
    EXPECT_EQ(ServerData::SavesData().SavedInventorySlots, (Slots{{4, 2}}));
}

using SkillUpgrades = GameTest;

TEST_F(SkillUpgrades, TriesComeEveryFewLevelsAndBuyAtMostFourUpgrades) {
    constexpr int Skill = 10001;
    Spawn(R"({"components": {"SkillUpgrader": {"_damageMultiplyer": 1.5, "_levelStepForUpgrade": 5}}})");
    const HeroInfo& hero = PlayAs(JobType::WARRIOR);
    EXPECT_FALSE(SkillUpgrader::CanUpgrade(Skill));
    // These 26 levels at a step of 5 give five tries, one more than a skill can take.
    for (int level = 2; level <= 27; ++level)
        SkillUpgrader::TryAddUpgradeTry(level);
    EXPECT_EQ(hero.m_UpgradesLeft, 5);
    EXPECT_FALSE(SkillUpgrader::CanUpgrade(0));

    // The factor is 1.5 times the upgrades held: 2 * 1.5 = 3, then 2 * 3 = 6 and 2 * 4.5 = 9.
    // Without an upgrade the damage stays 2.
    for (const float rate : {2.0f, 3.0f, 6.0f, 9.0f}) {
        EXPECT_EQ(SkillUpgrader::ProcessDamage(2, Skill), rate);
        ASSERT_TRUE(SkillUpgrader::CanUpgrade(Skill));
        SkillUpgrader::Upgrade(Skill);
    }
    EXPECT_FALSE(SkillUpgrader::CanUpgrade(Skill));
    EXPECT_EQ(ServerData::LoadSavedData().HeroesInfo->front().m_SkillUpgrades.at(Skill), 4);
}

} // namespace

} // namespace Quoril
