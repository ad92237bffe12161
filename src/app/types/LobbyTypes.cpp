/*
 * Registers the component types of the lobby's forge, shop, rewards and map under the names that
 * content uses. RegisterLobbyTypes calls one helper for each of these folders. PossibleItems,
 * SkillUpgrader and UpgradesGameTracker also live under lobby/, but RegisterHudTypes registers
 * them.
 */
#include "app/ComponentTypes.h"

#include "engine/scene/Type.h"
#include "lobby/forge/DragableItem.h"
#include "lobby/forge/InventoryView.h"
#include "lobby/forge/MergerView.h"
#include "lobby/forge/UpgradeVisualizer.h"
#include "lobby/forge/WeaponIdentifier.h"
#include "lobby/map/ChapterView.h"
#include "lobby/map/ChaptersRoot.h"
#include "lobby/map/ObtainableItemsDisplayer.h"
#include "lobby/map/SelectChapterBtn.h"
#include "lobby/map/SelectStageExUI.h"
#include "lobby/map/StageInfoUI.h"
#include "lobby/map/StageLevelUI.h"
#include "lobby/map/WaitRoom_SingleUI.h"
#include "lobby/map/older/OlderMap.h"
#include "lobby/rewards/DailyRewarder.h"
#include "lobby/rewards/RewardPrefab.h"
#include "lobby/rewards/Roulette.h"
#include "lobby/shop/CurrenciesView.h"
#include "lobby/shop/SellingView.h"
#include "lobby/shop/Shop.h"
#include "lobby/shop/ShopCardsList.h"
#include "lobby/shop/TabsView.h"
#include "lobby/shop/TradeCountChanger.h"

namespace Quoril {

using Engine::Register;

namespace {

// Crystals and receipts have a merge slot and an inventory view each, so a further kind built the
// same way would take two more lines.
void RegisterForgeTypes() {
    Register<ItemCell>("ItemCell");
    Register<InventoryItemView>("InventoryItemView");
    Register<CrystalMergeSlot>("CrystalMergeSlot");
    Register<ReceiptMergeSlot>("ReceiptMergeSlot");
    Register<IInventoryView>("IInventoryView");
    Register<CrystalInventoryView>("CrystalInventoryView");
    Register<ReceiptInventoryView>("ReceiptInventoryView");
    Register<MergerView>("MergerView");
    Register<MergeResultPopup>("MergeResultPopup");
    Register<UpgradeVisualizer>("UpgradeVisualizer");
    Register<WeaponIdentifier>("WeaponIdentifier");
    Register<DragableItem>("DragableItem");
}

void RegisterShopTypes() {
    Register<Shop>("Shop");
    Register<ShopCard>("ShopCard");
    // The base list is registered next to the crystal and receipt lists, so content can name any
    // of the three.
    Register<BaseCardsList>("BaseCardsList");
    Register<CrystalCardsList>("CrystalCardsList");
    Register<ReceiptCardsList>("ReceiptCardsList");
    Register<SellingView>("SellingView");
    Register<TradeCountChanger>("TradeCountChanger");
    Register<TabsView>("TabsView");
    Register<CurrenciesView>("CurrenciesView");
}

// RouletteItem has no header of its own name above; it comes in through another include.
void RegisterRewardTypes() {
    Register<DailyRewarder>("DailyRewarder");
    Register<RewardPrefab>("RewardPrefab");
    Register<Roulette>("Roulette");
    Register<RouletteItem>("RouletteItem");
}

void RegisterMapTypes() {
    Register<ChaptersRoot>("ChaptersRoot");
    Register<ChapterIslandUI>("ChapterIslandUI");
    Register<SelectChapterBtn>("SelectChapterBtn");
    Register<ChapterView>("ChapterView");
    Register<StageLevelUI>("StageLevelUI");
    Register<StageInfoUI>("StageInfoUI");
    Register<ObtainableItemsDisplayer>("ObtainableItemsDisplayer");
    Register<WaitRoom_SingleUI>("WaitRoom_SingleUI");
    Register<SelectStageExUI>("SelectStageExUI");
    // SelectStageExUI and SelectStageUI are separate classes whose names differ by two letters;
    // content picks one by the exact string.
    Register<SelectStageUI>("SelectStageUI");
    Register<SelectStage_UnitUI>("SelectStage_UnitUI");
    // Sence is the spelling of the class names, here and in the next line, so content has to use
    // it too.
    Register<PushMapSenceUI>("PushMapSenceUI");
    Register<PveSenceUI>("PveSenceUI");
}

} // namespace

void RegisterLobbyTypes() {
    RegisterForgeTypes();
    RegisterShopTypes();
    RegisterRewardTypes();
    RegisterMapTypes();
}

} // namespace Quoril
