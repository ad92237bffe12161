/*
 * Binds the scene, camera, trigger and prop types to their text names in a single pass. The
 * function holds no state and takes no input, so what it registers is fixed when the program is
 * built. A new type needs both its header above and a line below: without the header the line does
 * not compile, and without the line this function leaves the type out.
 */
#include "app/ComponentTypes.h"

#include "engine/scene/Type.h"
#include "scenes/GameScene.h"
#include "scenes/InitScene.h"
#include "scenes/OpenWorldData.h"
#include "scenes/ResetScene.h"
#include "scenes/battle/BaseZone.h"
#include "scenes/battle/ChangeQuestDialogUI.h"
#include "scenes/battle/ConstantMonsterArea.h"
#include "scenes/battle/GameScene_Game.h"
#include "scenes/battle/GameScene_Result.h"
#include "scenes/battle/InfinityTowerScene.h"
#include "scenes/battle/RenderSettingAgent.h"
#include "scenes/camera/GameCamera.h"
#include "scenes/camera/TransparentHero.h"
#include "scenes/camera/WallScript.h"
#include "scenes/props/BoxTrig.h"
#include "scenes/props/GameCoin.h"
#include "scenes/props/TrapTrig.h"
#include "scenes/props/TreasureBoxTrig.h"
#include "scenes/road/GameModeTypeSetter.h"
#include "scenes/road/LoadingScene.h"
#include "scenes/road/LobbyScene.h"
#include "scenes/road/LogoScene.h"
#include "scenes/road/PatchScene.h"
#include "scenes/road/PushMapScene.h"
#include "scenes/road/SceneLoader.h"
#include "scenes/triggers/BaseTrigger.h"
#include "scenes/triggers/BossClearCheckTrig.h"
#include "scenes/triggers/DoorTrig.h"
#include "scenes/triggers/HeroEnterTrig.h"
#include "scenes/triggers/MobClearCheckTrig.h"
#include "scenes/triggers/MonSpawnTrig.h"
#include "scenes/triggers/ParticleTrig.h"
#include "scenes/triggers/QuestDialogTrig.h"
#include "scenes/triggers/RelayTrig.h"
#include "scenes/triggers/WaypointTrig.h"

namespace Quoril {

using Engine::Register;

void RegisterSceneTypes() {
    // TitleScene is not in this list although its header lies in scenes/road beside several of
    // these; RegisterNetTypes registers it.
    Register<InitScene>("InitScene");
    Register<ResetScene>("ResetScene");
    Register<LoadingScene>("LoadingScene");
    Register<PatchScene>("PatchScene");
    Register<LogoScene>("LogoScene");
    Register<LobbyScene>("LobbyScene");
    Register<PushMapScene>("PushMapScene");
    Register<SceneLoader>("SceneLoader");
    Register<GameModeTypeSetter>("GameModeTypeSetter");

    // GameScene, GameScene_Game and GameScene_Result are three separate types. Their strings
    // differ only in the ending, and a swapped pair would still compile.
    Register<GameScene>("GameScene");
    Register<GameScene_Game>("GameScene_Game");
    Register<GameScene_Result>("GameScene_Result");
    Register<InfinityTowerScene>("InfinityTowerScene");
    Register<BaseZone>("BaseZone");
    Register<RenderSettingAgent>("RenderSettingAgent");
    Register<ChangeQuestDialogUI>("ChangeQuestDialogUI");
    Register<OpenWorldData>("OpenWorldData");
    Register<ConstantMonsterArea>("ConstantMonsterArea");

    Register<GameCamera>("GameCamera");
    Register<TransparentHero>("TransparentHero");
    Register<WallScript>("WallScript");

    // BaseTrigger has an entry of its own, so its name is registered just like those of the more
    // specific triggers below.
    Register<BaseTrigger>("BaseTrigger");
    Register<HeroEnterTrig>("HeroEnterTrig");
    Register<WaypointTrig>("WaypointTrig");
    Register<DoorTrig>("DoorTrig");
    Register<ParticleTrig>("ParticleTrig");
    Register<RelayTrig>("RelayTrig");
    Register<MonSpawnTrig>("MonSpawnTrig");
    Register<MobClearCheckTrig>("MobClearCheckTrig");
    Register<BossClearCheckTrig>("BossClearCheckTrig");
    Register<QuestDialogTrig>("QuestDialogTrig");

    Register<BoxTrig>("BoxTrig");
    Register<TreasureBoxTrig>("TreasureBoxTrig");
    // BoxesInitializer and DiCiTrig have no header of their own name above. They come in through
    // the other includes, so an include that seems to serve a single type may be needed for a
    // second one.
    Register<BoxesInitializer>("BoxesInitializer");
    Register<TrapTrig>("TrapTrig");
    Register<DiCiTrig>("DiCiTrig");
    Register<GameCoin>("GameCoin");
}

} // namespace Quoril
