/*
 * Upgrades the hero's weapon at the forge, mostly through the screen and once through the upgrader
 * itself. Items are given before the forge is visited, then taps move them from the cells into the
 * crystal and receipt slots. An upgrade needs both in one grade, and each crystal adds one percent
 * to its chance.
 */
#include "lobby/MetaGameTest.h"
#include "lobby/forge/Upgrader.h"

using namespace Quoril;

namespace {

class Forge : public MetaGameTest {
protected:
    void SetUp() override { Start(); }

    static const CrystalItemData& Crystal(const std::string& grade) {
        // Casting to a reference throws if the item is of another kind, so a wrong name ends the
        // test instead of giving a null pointer.
        return dynamic_cast<const CrystalItemData&>(*Item("Crystal" + grade));
    }

    static const ReceiptItemData& Receipt(const std::string& grade) {
        return dynamic_cast<const ReceiptItemData&>(*Item("Receipt" + grade));
    }

    static float Bonus() { return Profile::ActiveHero().m_WeaponAdditionalDamage; }
};

TEST_F(Forge, HundredCrystalsAreACertainUpgrade) {
    Give("CrystalBlue", 130);
    Give("ReceiptBlue", 2);
    Visit(Keys::ForgeScene);
    // A tap moves as much of the stack as fits. The slot holds 100 at most, so the second tap adds
    // nothing and 30 of the 130 stay in the cell.
    Tap({"Crystals/Cell1", "Crystals/Cell1"});
    EXPECT_EQ(TextAt("CrystalSlot/Count"), "100");
    EXPECT_EQ(TextAt("Crystals/Cell1/Count"), "30");
    EXPECT_FALSE(m_Player->CanTap("Upgrade"));

    Tap({"Receipts/Cell1", "Upgrade"});
    m_Player->Expect(fmt::format("Damage +{}", Receipt("Blue").DamageAddition));
    EXPECT_EQ(Bonus(), Receipt("Blue").DamageAddition);
    // The save on disk must match the one in memory right after the upgrade, without leaving the
    // scene.
    EXPECT_EQ(ServerData::LoadSavedData(), Saves());
    EXPECT_EQ(Held("CrystalBlue"), 30);
    EXPECT_EQ(Held("ReceiptBlue"), 1);
    EXPECT_EQ(TextAt("CrystalSlot/Count"), "");
    EXPECT_FALSE(m_Player->CanTap("Upgrade"));
}

TEST_F(Forge, AFailureBurnsTheMaterials) {
    // One crystal gives a chance of one percent, so the try is expected to fail.
    Give("CrystalBlue", 1);
    Give("ReceiptBlue", 1);
    Visit(Keys::ForgeScene);
    Tap({"Crystals/Cell1", "Receipts/Cell1", "Upgrade"});
    m_Player->Expect("The materials burnt up");
    EXPECT_EQ(Bonus(), 0);
    EXPECT_THAT(*ServerData::LoadSavedData().SavedInventorySlots, testing::IsEmpty());

    // The cell is empty now, and tapping it must not bring the burnt crystal back.
    Tap({"Crystals/Cell1"});
    EXPECT_EQ(TextAt("CrystalSlot/Count"), "");
}

TEST_F(Forge, SlotsKeepToOneGradeAndGiveItemsBack) {
    Give("CrystalBlue", 5);
    Give("ReceiptGreen", 1);
    Give("CrystalGreen", 7);
    Visit(Keys::ForgeScene);
    // The blue crystal is in its slot first, so the green receipt is turned away.
    Tap({"Crystals/Cell1", "Receipts/Cell1"});
    EXPECT_EQ(TextAt("ReceiptSlot/Count"), "");

    // With no receipt in place, green crystals replace the blue ones, which go back to their cell.
    // Once the green receipt lies there too, the last tap on blue is refused.
    Tap({"Crystals/Cell2", "Receipts/Cell1", "Crystals/Cell1"});
    EXPECT_EQ(TextAt("CrystalSlot/Count"), "7");
    EXPECT_EQ(TextAt("Crystals/Cell1/Count"), "5");
    EXPECT_TRUE(m_Player->CanTap("Upgrade"));

    Tap({"ReceiptSlot"});
    EXPECT_EQ(TextAt("Receipts/Cell1/Count"), "1");
    EXPECT_FALSE(m_Player->CanTap("Upgrade"));
}

TEST_F(Forge, EachCrystalIsOnePercentAndARefusalSpendsNothing) {
    constexpr int Tries = 1000;
    Give("ReceiptRed", Tries);
    Give("CrystalBlue", 100);
    // Three refusals in turn: the grades differ, no red crystal is held, and no blue receipt is
    // held.
    EXPECT_FALSE(Upgrader::TryUpgrade(Crystal("Blue"), Receipt("Red")));
    EXPECT_FALSE(Upgrader::TryUpgrade(Crystal("Red"), Receipt("Red")));
    EXPECT_FALSE(Upgrader::TryUpgrade(Crystal("Blue"), Receipt("Blue")));
    EXPECT_EQ(Held("CrystalBlue"), 100);
    EXPECT_EQ(Held("ReceiptRed"), Tries);

    int successes = 0;
    for (int i = 0; i < Tries; ++i) {
        // Each try burns its crystals, so every round gets a new thirty.
        Give("CrystalRed", 30);
        successes += Upgrader::TryUpgrade(Crystal("Red"), Receipt("Red"));
    }
    // Thirty percent of 1000 tries is 300. The standard deviation is the root of 1000 * 0.3 * 0.7,
    // about 14.5, so 45 allows for some three of them.
    EXPECT_NEAR(successes, 300, 45);
    EXPECT_EQ(Bonus(), static_cast<float>(successes) * Receipt("Red").DamageAddition);
}

} // namespace
