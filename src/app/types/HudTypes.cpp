/*
 * Registers the component types of the battle display, from buttons and bars to result screens,
 * under the names that content uses. RegisterHudTypes is the way in from other files, and six
 * helpers with internal linkage divide the list. The division mostly follows the folders under
 * hud/, but some helpers join several folders, and the last takes its classes from lobby/. A new
 * type needs its header included and one line in the fitting helper.
 */
#include "app/ComponentTypes.h"

#include "engine/scene/Type.h"
#include "hud/bars/BossHealthBar.h"
#include "hud/bars/EnemyHealthBar.h"
#include "hud/bars/HealthBar.h"
#include "hud/bars/HeroHealthBar.h"
#include "hud/bars/MonHpBar.h"
#include "hud/bars/MonsterBarsIssuer.h"
#include "hud/bars/OpenWorldBossHealthBar.h"
#include "hud/buttons/AttackButton.h"
#include "hud/buttons/AutoPlayButton.h"
#include "hud/buttons/BaseSkillButton.h"
#include "hud/buttons/FriendSpawnBtn.h"
#include "hud/buttons/JoystickDirectionHighlighter.h"
#include "hud/buttons/PressableActionButton.h"
#include "hud/buttons/RushButton.h"
#include "hud/buttons/SkillButton.h"
#include "hud/buttons/SkillButtonsInitializer.h"
#include "hud/buttons/SkillButtonsProcessor.h"
#include "hud/common/ClearOfTitles.h"
#include "hud/common/FitsItsText.h"
#include "hud/common/GameStateNoticeUI.h"
#include "hud/common/PopUpSmallOkUI.h"
#include "hud/common/PopUpSmallSelEXUI.h"
#include "hud/common/UnsavedNotice.h"
#include "hud/counters/BattleCounter.h"
#include "hud/counters/ChapterNameDisplayer.h"
#include "hud/counters/GameComboView.h"
#include "hud/counters/GameGoldTracker.h"
#include "hud/counters/GameHeroInfoView.h"
#include "hud/counters/HeroExpBar.h"
#include "hud/counters/HeroLevelView.h"
#include "hud/counters/LevelBadge.h"
#include "hud/ending/DeadView.h"
#include "hud/ending/GameResultView.h"
#include "hud/ending/GoldRewardPopup.h"
#include "hud/ending/Pauser.h"
#include "hud/ending/RewardFrame.h"
#include "hud/ending/RewardsDisplayer.h"
#include "hud/labels/ClearOfNumbers.h"
#include "hud/labels/FloatingText.h"
#include "hud/labels/GuideMonPositionUI.h"
#include "hud/labels/NumEff.h"
#include "hud/labels/PlayerNameUI.h"
#include "hud/labels/TextEff.h"
#include "hud/older/ActiveSkillButton.h"
#include "hud/older/BossStatusUI.h"
#include "hud/older/EffAttachUI.h"
#include "hud/older/ExpBarUI.h"
#include "hud/older/FightSceneUI.h"
#include "hud/older/MonHpUI.h"
#include "hud/older/MyStatusUI.h"
#include "hud/older/RushButton.h"
#include "hud/older/UIFollowTarget.h"
#include "hud/qte/QTEButton.h"
#include "hud/qte/QTEUI.h"
#include "hud/upgrades/AddSkillLevelButtonView.h"
#include "hud/upgrades/SkillUpgradeView.h"
#include "hud/upgrades/SkillUpgradesRefresher.h"
#include "lobby/items/PossibleItems.h"
#include "lobby/skills/SkillUpgrader.h"
#include "lobby/skills/UpgradesGameTracker.h"

namespace Quoril {
namespace {

using Engine::Register;

// Matches the headers included from hud/common one to one.
void RegisterCommon() {
    Register<GameStateNoticeUI>("GameStateNoticeUI");
    Register<PopUpSmallOkUI>("PopUpSmallOkUI");
    Register<PopUpSmallSelEXUI>("PopUpSmallSelEXUI");
    Register<UnsavedNotice>("UnsavedNotice");
    Register<ClearOfTitles>("ClearOfTitles");
    Register<FitsItsText>("FitsItsText");
}

// Joins hud/buttons with the three classes of hud/upgrades, which close the list.
void RegisterButtons() {
    Register<AttackButton>("AttackButton");
    Register<AutoPlayButton>("AutoPlayButton");
    Register<BaseSkillButton>("BaseSkillButton");
    Register<FriendSpawnBtn>("FriendSpawnBtn");
    Register<JoystickDirectionHighlighter>("JoystickDirectionHighlighter");
    Register<PressableActionButton>("PressableActionButton");
    // This is the class from hud/buttons. Its namesake in hud/older lives in the namespace Older,
    // so the unqualified name means this one.
    Register<RushButton>("RushButton");
    Register<SkillButton>("SkillButton");
    Register<SkillButtonsInitializer>("SkillButtonsInitializer");
    Register<SkillButtonsProcessor>("SkillButtonsProcessor");
    Register<AddSkillLevelButtonView>("AddSkillLevelButtonView");
    Register<SkillUpgradeView>("SkillUpgradeView");
    Register<SkillUpgradesRefresher>("SkillUpgradesRefresher");
}

// Covers hud/bars first and, from BattleCounter on, the classes of hud/counters.
void RegisterBars() {
    Register<BossHealthBar>("BossHealthBar");
    Register<EnemyHealthBar>("EnemyHealthBar");
    // HealthBarsPool has no header named after it; one of the includes brings it in.
    Register<HealthBarsPool>("HealthBarsPool");
    Register<HealthBar>("HealthBar");
    Register<HeroHealthBar>("HeroHealthBar");
    Register<MonHpBar>("MonHpBar");
    Register<MonsterBarsIssuer>("MonsterBarsIssuer");
    Register<OpenWorldBossHealthBar>("OpenWorldBossHealthBar");
    Register<BattleCounter>("BattleCounter");
    Register<ChapterNameDisplayer>("ChapterNameDisplayer");
    Register<GameComboView>("GameComboView");
    Register<GameGoldTracker>("GameGoldTracker");
    Register<GameHeroInfoView>("GameHeroInfoView");
    // Despite its name this comes from hud/counters; ExpBarUI in RegisterOlder is a different
    // component.
    Register<HeroExpBar>("HeroExpBar");
    Register<HeroLevelView>("HeroLevelView");
    Register<LevelBadge>("LevelBadge");
}

// Three folders meet here: hud/ending up to RewardsDisplayer, hud/labels up to PlayerNameUI, then
// hud/qte.
void RegisterViews() {
    Register<DeadView>("DeadView");
    Register<GameResultView>("GameResultView");
    Register<GoldRewardPopup>("GoldRewardPopup");
    Register<Pauser>("Pauser");
    Register<RewardFrame>("RewardFrame");
    Register<RewardsDisplayer>("RewardsDisplayer");
    Register<FloatingText>("FloatingText");
    // The pool has an entry beside FloatingText, so content can name the two separately.
    Register<FloatingTextsPool>("FloatingTextsPool");
    Register<GuideMonPositionUI>("GuideMonPositionUI");
    Register<ClearOfNumbers>("ClearOfNumbers");
    Register<NumEff>("NumEff");
    Register<TextEff>("TextEff");
    Register<PlayerNameUI>("PlayerNameUI");
    Register<QTEButton>("QTEButton");
    Register<QTEUI>("QTEUI");
}

// Holds the nine classes of hud/older. Some resemble classes registered above, as MonHpUI does
// MonHpBar, but the names differ, so content can choose either.
void RegisterOlder() {
    Register<ActiveSkillButton>("ActiveSkillButton");
    Register<BossStatusUI>("BossStatusUI");
    Register<EffAttachUI>("EffAttachUI");
    Register<ExpBarUI>("ExpBarUI");
    Register<FightSceneUI>("FightSceneUI");
    Register<MonHpUI>("MonHpUI");
    Register<MyStatusUI>("MyStatusUI");
    // Both rush buttons share a class name, and RegisterButtons takes the plain string. The prefix
    // keeps them apart: RushButton means the one in hud/buttons, OlderRushButton this one.
    Register<Older::RushButton>("OlderRushButton");
    Register<UIFollowTarget>("UIFollowTarget");
}

// These come from lobby/ but are registered here and not in RegisterLobbyTypes. Moving one there
// means removing it here, or it would be registered twice.
void RegisterRules() {
    Register<PossibleItems>("PossibleItems");
    Register<SkillUpgrader>("SkillUpgrader");
    Register<UpgradesGameTracker>("UpgradesGameTracker");
}

} // namespace

void RegisterHudTypes() {
    RegisterCommon();
    RegisterButtons();
    RegisterBars();
    RegisterViews();
    RegisterOlder();
    RegisterRules();
}

} // namespace Quoril
