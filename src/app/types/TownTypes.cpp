/*
 * Binds the types of the town, the hero and tavern views, the tips and the options to their text
 * names. One call of RegisterTownTypes covers them all, with no condition and no state between the
 * lines. The type is given as a template argument and the name as plain text, so nothing but care
 * keeps the two alike.
 */
#include "app/ComponentTypes.h"

#include "engine/scene/Type.h"
#include "lobby/extras/AddMoneyADS.h"
#include "lobby/extras/Login.h"
#include "lobby/extras/RaidBossButton.h"
#include "lobby/heroes/HeroInfoView.h"
#include "lobby/heroes/HeroStatsView.h"
#include "lobby/heroes/SelectHero.h"
#include "lobby/heroes/SelectHeroButton.h"
#include "lobby/heroes/UnlockHeroPrice.h"
#include "lobby/options/LanguageChoice.h"
#include "lobby/options/MenuWidgets.h"
#include "lobby/options/MusicManager.h"
#include "lobby/options/OptionUI.h"
#include "lobby/options/VolumeBarDisplayer.h"
#include "lobby/tavern/SpawnRole.h"
#include "lobby/tavern/TouchRotateRole.h"
#include "lobby/tips/LobbyTutorial.h"
#include "lobby/tips/TipPopup.h"
#include "lobby/tips/TutorialTipDisplayer.h"
#include "lobby/town/MTHero.h"
#include "lobby/town/MTHeroCtrl.h"
#include "lobby/town/MainTown.h"
#include "lobby/town/Menu.h"
#include "lobby/town/WorldToUIFollower.h"
#include "lobby/town/buildings/BuildingTrigger.h"
#include "lobby/town/buildings/ClickTrigger.h"
#include "lobby/town/buildings/LevelSelector.h"
#include "lobby/town/buildings/RaycastTriggerActivator.h"
#include "lobby/town/cameras/CameraRotator.h"
#include "lobby/town/cameras/CameraToZoneTransition.h"
#include "lobby/town/cameras/DragTracker.h"
#include "lobby/town/cameras/MoveCamera.h"
#include "lobby/town/zones/LoadingZoneEnsurance.h"
#include "lobby/town/zones/Zone.h"

namespace Quoril {

using Engine::Register;

void RegisterTownTypes() {
    Register<MainTown>("MainTown");
    Register<MTHero>("MTHero");
    // RigidbodyDisabler is the first of many types here without a header of their own name;
    // SimpleZone, TipArrow and LabelText are others. Look for their declarations in the headers of
    // related types before removing an include that seems unused.
    Register<RigidbodyDisabler>("RigidbodyDisabler");
    Register<MTHeroCtrl>("MTHeroCtrl");
    Register<Menu>("Menu");
    Register<WorldToUIFollower>("WorldToUIFollower");
    Register<BuildingTrigger>("BuildingTrigger");
    // The plural matters: BuildingTrigger and BuildingTriggersActivator are different types, and
    // RaycastTriggerActivator is a third.
    Register<BuildingTriggersActivator>("BuildingTriggersActivator");
    Register<ClickTrigger>("ClickTrigger");
    Register<LevelSelector>("LevelSelector");
    Register<RaycastTriggerActivator>("RaycastTriggerActivator");
    Register<CameraRotator>("CameraRotator");
    Register<CameraToZoneTransition>("CameraToZoneTransition");
    Register<DragTracker>("DragTracker");
    Register<MoveCamera>("MoveCamera");
    Register<Zone>("Zone");
    Register<SimpleZone>("SimpleZone");
    Register<ZonesActivator>("ZonesActivator");
    // ZoneEnsurance and LoadingZoneEnsurance are registered separately. Either string would
    // compile with either type, so check both halves of the line when editing.
    Register<ZoneEnsurance>("ZoneEnsurance");
    Register<LoadingZoneEnsurance>("LoadingZoneEnsurance");
    Register<EnsurancesInitializer>("EnsurancesInitializer");

    Register<HeroInfoView>("HeroInfoView");
    // A second view beside HeroInfoView, under its own name; registering one does not stand in for
    // the other.
    Register<LobbyHeroInfoView>("LobbyHeroInfoView");
    Register<HeroLevelDisplayer>("HeroLevelDisplayer");
    Register<PlayerInfoPopup>("PlayerInfoPopup");
    Register<HeroStatsView>("HeroStatsView");
    Register<SelectHero>("SelectHero");
    Register<SelectHeroCamera>("SelectHeroCamera");
    Register<SelectHeroButton>("SelectHeroButton");
    Register<UnlockHeroPrice>("UnlockHeroPrice");
    Register<SpawnRole>("SpawnRole");
    Register<TavernBackButton>("TavernBackButton");
    Register<TouchRotateRole>("TouchRotateRole");

    Register<LobbyTutorial>("LobbyTutorial");
    Register<TipArrow>("TipArrow");
    Register<TipPopup>("TipPopup");
    Register<TutorialTipDisplayer>("TutorialTipDisplayer");
    Register<OptionUI>("OptionUI");
    Register<VolumeBarDisplayer>("VolumeBarDisplayer");
    Register<LanguageChoice>("LanguageChoice");
    Register<MusicManager>("MusicManager");
    // MenuWidgets.h has no type of its own name in this list, unlike OptionUI.h or MusicManager.h,
    // whose types are registered under the names of their headers.
    Register<ButtonToggle>("ButtonToggle");
    Register<PopupMenuButton>("PopupMenuButton");
    Register<LabelText>("LabelText");
    Register<Login>("Login");
    Register<AddMoneyADS>("AddMoneyADS");
    Register<RaidBossButton>("RaidBossButton");
}

} // namespace Quoril
