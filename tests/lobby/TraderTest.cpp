/*
 * Plays the trader's buy and sell screens through taps and checks gold, inventory and the shown
 * texts. The fixture opens the trader before a test body runs; the tests then set gold and items,
 * tap, and read the results. Prices come from the shop itself, so the expected sums follow the
 * item data.
 */
#include "core/util/Numbers.h"
#include "engine/ui/widgets/Slider.h"
#include "lobby/MetaGameTest.h"
#include "lobby/items/PossibleItems.h"
#include "lobby/shop/Shop.h"
#include "lobby/shop/TradeCountChanger.h"

using namespace Quoril;

namespace {

class Trader : public MetaGameTest {
protected:
    void SetUp() override {
        Start();
        Visit(Keys::Trader);
    }

    static int Price(const std::string& item) { return Node::FindFirst<Shop>()->GetCost(*Item(item)).value(); }
    static bool IsChoosing() { return NodeAt("Canvas/Amount").IsActive(); }
};

TEST_F(Trader, BuyingStopsAtWhatTheGoldAllows) {
    const int price = Price("ReceiptGreen");
    // Gold for three pieces and one coin over: a fourth piece is out of reach, and the coin left
    // is the "1" shown after the purchase.
    Profile::SetGold(3 * price + 1);
    Tap({"ReceiptsTab", "Receipts/Card2/Buy", "Less", "More", "More", "More", "Slider"});
    EXPECT_EQ(TextAt("Goods/Count"), "3");
    EXPECT_EQ(NodeAt("Slider").Get<Engine::Slider>()->Value(), 3);
    EXPECT_EQ(TextAt("Cost/Value"), Grouped(3 * price));

    Tap({"Confirm"});
    EXPECT_FALSE(IsChoosing());
    EXPECT_EQ(Held("ReceiptGreen"), 3);
    EXPECT_EQ(TextAt("Gold/Value"), "1");
    EXPECT_EQ(ServerData::LoadSavedData().SavedInventorySlots->at(0).Count, 3);

    Tap({"Receipts/Card2/Buy", "Confirm"});
    EXPECT_TRUE(IsChoosing());
    EXPECT_LT(NodeAt("Cost/Value").Get<Engine::Text>()->GetColor().g, 0.5f) << "the price is red";
    EXPECT_EQ(Held("ReceiptGreen"), 3);
    EXPECT_EQ(Profile::m_Gold, 1);
}

TEST_F(Trader, SellingPaysThePriceAndShowsWhatIsLeft) {
    Profile::SetGold(0);
    Give("CrystalPink", 3);
    Give("CrystalBlue", 9);
    Tap({"SellTab", "Crystals/Cell1", "Counter/Sell", "More", "More", "More", "Confirm"});
    EXPECT_EQ(Profile::m_Gold, 3 * Price("CrystalPink"));
    // Selling all three pink crystals empties their cell, and the blue ones move up into the
    // first.
    EXPECT_EQ(TextAt("Selling/Crystals/Cell1/Count"), "9");
    EXPECT_EQ(TextAt("Selling/Crystals/Cell2/Count"), "");
    EXPECT_FALSE(m_Player->CanTap("Counter/Sell"));

    // One below the largest int, so a sale worth more than 1 must stop at 2,147,483,647 instead of
    // overflowing.
    Profile::SetGold(std::numeric_limits<int>::max() - 1);
    Tap({"Crystals/Cell1", "Counter/Sell", "Confirm"});
    EXPECT_EQ(TextAt("Gold/Value"), "2,147,483,647");
}

TEST_F(Trader, NobodyIsPaidForItemsThatAreGone) {
    Profile::SetGold(0);
    Give("CrystalPink", 2);
    Tap({"SellTab", "Crystals/Cell1", "Counter/Sell", "More"});
    // One crystal vanishes between choosing and confirming; the whole sale is then refused, not
    // cut down to what is left.
    Inventory::Instance().RemoveItem(Item("CrystalPink"), 1);
    Tap({"Confirm"});
    EXPECT_EQ(Profile::m_Gold, 0);
    EXPECT_EQ(Held("CrystalPink"), 1);
    EXPECT_EQ(TextAt("Selling/Crystals/Cell1/Count"), "1");
}

TEST_F(Trader, EveryShippedItemHasAPriceAndOthersCannotBeTraded) {
    // An empty optional compares less than 0, so an item without a price fails here too.
    for (const Asset<BaseItemData>& item : PossibleItems::All())
        EXPECT_GT(Node::FindFirst<Shop>()->GetCost(*item), 0) << item->Title;
    NodeAt("Canvas/Amount").Get<TradeCountChanger>()->Display(CrystalItemData(), true);
    EXPECT_FALSE(IsChoosing());
}

} // namespace
