/*
 * Runs the errands between battles by tapping named controls: choosing a hero, buying and forging
 * upgrades, and entering or leaving a stage. Trips between scenes go through Visit, which taps and
 * then lets Arrive wait for the new scene and clear its tips, so that the next tap does not meet a
 * popup. ImproveWeapon and EnterStage expect the town to be shown when they begin; every errand
 * but EnterStage ends there.
 */
#include "playtest/campaign/Errands.h"

#include "core/Keys.h"
#include "core/profile/PlayerDataManager.h"
#include "data/sets/StageSets.h"
#include "engine/base/Failure.h"
#include "engine/scene/Scenes.h"
#include "lobby/forge/InventoryView.h"
#include "lobby/items/Inventory.h"
#include "lobby/items/PossibleItems.h"
#include "lobby/shop/Shop.h"

namespace Playtest::Errands {

using namespace Quoril;
using Engine::Scenes;

namespace {

/// So many crystals make an upgrade certain.
constexpr int CertainCrystals = 100;
/// A tip takes a moment to pop up, and to go.
constexpr float TipSeconds = 1;
/// The result screen comes after the hero's cheer.
constexpr float EndingSeconds = 20;
/// Long enough for start-up and the patch step.
constexpr float SceneWait = 30;

void Arrive(Player& player, std::string_view scene) {
    player.WaitForScene(scene);
    // Waits at least once even if no tip comes. After each tip that is closed it waits again, so a
    // row of tips is cleared one by one.
    do
        player.Wait(TipSeconds);
    while (player.TryTap("Tip/Popup/Close"));
}

void Visit(Player& player, std::string_view nameplate, std::string_view scene) {
    player.Tap(nameplate);
    Arrive(player, scene);
}

void Leave(Player& player) { Visit(player, "BackToTown", Keys::LobbyScene); }

/// A recipe with the crystals of its grade.
struct Upgrade {
    const ReceiptItemData* recipe;
    const BaseItemData* crystal;
    int recipesLacking = 0;
    int crystalsLacking = 0;
};

// Pairs each recipe with the crystals of its grade and counts what the inventory lacks. With 30
// crystals in stock 70 are lacking; with 120 the difference is negative and becomes 0.
std::vector<Upgrade> Upgrades() {
    std::vector<Upgrade> upgrades;
    const Inventory& inventory = Inventory::Instance();
    for (const Asset<BaseItemData>& item : PossibleItems::All())
        if (const auto* recipe = dynamic_cast<const ReceiptItemData*>(item.get()))
            for (const Asset<BaseItemData>& other : PossibleItems::All())
                if (other->Grade == recipe->Grade && dynamic_cast<const CrystalItemData*>(other.get()))
                    upgrades.push_back({recipe, other.get(), std::max(1 - inventory.GetCount(recipe), 0),
                                        std::max(CertainCrystals - inventory.GetCount(other.get()), 0)});
    return upgrades;
}

// Picks the upgrade with the most damage for its price among those the gold covers. As the best
// value starts at 0, one that adds no damage is never picked.
std::optional<Upgrade> BestAffordable(const Shop& shop) {
    std::optional<Upgrade> best;
    float bestValue = 0;
    for (const Upgrade& upgrade : Upgrades()) {
        const int cost = upgrade.recipesLacking * shop.GetCost(*upgrade.recipe).value() +
                         upgrade.crystalsLacking * shop.GetCost(*upgrade.crystal).value();
        // The added 1 keeps an upgrade whose parts are all in stock from dividing by zero. A bonus
        // of 10 is worth 10 when free and 0.1 at a cost of 99.
        const float value = upgrade.recipe->DamageAddition / static_cast<float>(cost + 1);
        if (cost <= PlayerDataManager::GetGold() && value > bestValue) {
            best = upgrade;
            bestValue = value;
        }
    }
    return best;
}

// The dialog starts at one piece, so a count of 3 taps More twice. A count of 0 must return early,
// since Confirm would still buy one.
void Buy(Player& player, std::string_view shelf, const BaseItemData& item, int count) {
    if (count == 0)
        return;
    player.Tap(fmt::format("{}Tab", shelf));
    // Cards are numbered from 1 and grades from 0.
    player.Tap(fmt::format("{}/Card{}/Buy", shelf, Index(item.Grade) + 1));
    for (int chosen = 1; chosen < count; ++chosen)
        player.Tap("More");
    player.Tap("Confirm");
}

// Cells are matched by the address of the item data, so the item must be the very object that the
// inventory shows, not an equal copy.
void PutOnAnvil(Player& player, const BaseItemData& item) {
    for (const InventoryItemView* cell : Node::FindAll<InventoryItemView>())
        if (cell->Data() == &item)
            return player.Tap(cell->GetNode().Path());
    throw Engine::Failure(fmt::format("the forge does not show {}", item.Title));
}

} // namespace

void EnterTown(Player& player, JobType job) {
    // A save without a hero leads to the hero selection, any other to the town. Neither counts
    // while a scene is still loading.
    const auto hasBegun = [] {
        return (Scenes::Current() == Keys::Rolechoice || Scenes::Current() == Keys::LobbyScene) && !Scenes::IsLoading();
    };
    if (!player.WaitFor(hasBegun, SceneWait))
        throw Engine::Failure(
            fmt::format("neither the hero selection nor the town came; this is {}", Scenes::Current()));
    if (Scenes::Current() == Keys::LobbyScene) {
        Arrive(player, Keys::LobbyScene);
        // A hero chosen earlier is not swapped: a save that goes on with another job is refused.
        if (PlayerDataManager::GetActiveJobT() != job)
            throw Engine::Failure(fmt::format("the saved game goes on with the {}",
                                              Engine::EnumName(PlayerDataManager::GetActiveJobT())));
        return;
    }
    Arrive(player, Keys::Rolechoice);
    player.Tap(fmt::format("{}_Btn", Engine::EnumName(job)));
    player.Tap("Deal/Hire");
    // This button is optional; if it does not come within a second, the errand goes on without it.
    if (player.WaitFor([] { return Player::CanTap("Deal/Owned"); }, TipSeconds))
        player.Tap("Deal/Owned");
    Arrive(player, Keys::LobbyScene);
}

void ImproveWeapon(Player& player) {
    // Each round spends gold and stock, so the choice is made afresh every time. The loop ends at
    // the trader, once nothing worthwhile is affordable, and still walks back to town.
    for (;;) {
        Visit(player, "TraderTitle", Keys::Trader);
        const std::optional<Upgrade> upgrade = BestAffordable(*Node::FindFirst<Shop>());
        if (!upgrade)
            return Leave(player);
        Buy(player, "Receipts", *upgrade->recipe, upgrade->recipesLacking);
        Buy(player, "Crystals", *upgrade->crystal, upgrade->crystalsLacking);
        Leave(player);

        Visit(player, "ForgeTitle", Keys::ForgeScene);
        PutOnAnvil(player, *upgrade->crystal);
        PutOnAnvil(player, *upgrade->recipe);
        player.Tap("Upgrade");
        Leave(player);
    }
}

void EnterStage(Player& player, int stageId) {
    const LevelsStruct& level = *LevelsStructDataSet::Instance().Get(stageId);
    Visit(player, "CastleUI/Battle", Keys::PushMap);
    player.Tap(fmt::format("Chapter_{}", level.Chapter));
    // Stages count from 0 in the data and from 1 on the buttons, so Stage 2 is tapped as Stage3;
    // the chapter number is used as it is.
    player.Tap(fmt::format("ChapterView/Stage{}", level.Stage + 1));
    player.Tap("Fight");
    Arrive(player, Keys::GameScene);
}

void ReturnToTown(Player& player) {
    player.WaitFor([] { return Player::CanTap("Town"); }, EndingSeconds);
    Visit(player, "Town", Keys::LobbyScene);
}

} // namespace Playtest::Errands
