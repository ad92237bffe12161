/*
 * Sets up the town when its scene is created: music, then the avatar for the profile's active job,
 * the camera and the controller. Avatar and controller are separate nodes made at the same spawn
 * point and tied together by the account id and the name formed from it. Destroying the component
 * cleans the object manager.
 */
#include "lobby/town/MainTown.h"

#include "actors/characters/BaseHero.h"
#include "actors/pools/ObjectManager.h"
#include "actors/sound/SoundManager.h"
#include "core/defines/SoundDefine.h"
#include "core/profile/PlayerDataManager.h"
#include "engine/animation/FollowCamera.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "lobby/town/MTHero.h"
#include "lobby/town/MTHeroCtrl.h"
#include "scenes/InitScene.h"

namespace Quoril {

using Engine::Template;

namespace {

constexpr std::string_view ControllerTemplate = "Heros/Ctrl/HeroCtrl_MTHero";

} // namespace

void MainTown::Describe(Engine::Type<MainTown>& type) {
    type.Field("_spawnPoint", &MainTown::_spawnPoint);
    type.Field("m_Warrior", &MainTown::m_Warrior);
    type.Field("m_Archer", &MainTown::m_Archer);
    type.Field("m_Wizard", &MainTown::m_Wizard);
    type.Field("_heroCamera", &MainTown::_heroCamera);
    type.Event("HeroInstantiated", &MainTown::HeroInstantiated);
    type.Method("SelectJob", &MainTown::SelectJob);
}

void MainTown::OnCreate() {
    if (!InitScene::CheckSystemInit())
        return;
    SoundManager::InitBGM();
    SoundManager::PlayBGM(Sound::MusicTown2);
    Init();
}

void MainTown::OnDestroy() { ObjectManager::Clean(); }

void MainTown::Init() {
    // Takes the job from the profile on each call, replacing one set through SelectJob.
    m_JobType = PlayerDataManager::m_ActiveJobT;
    const Template* model = TownModel();
    if (!model)
        return;

    const int id = PlayerDataManager::m_AccountID;
    const std::string name = std::to_string(id);
    const Vec3 spawn = _spawnPoint->Position();
    Node& avatar = *model->Instantiate(spawn);
    avatar.SetName(name);
    // Removes the fighter and raises HeroInstantiated before the calls below, so listeners get a
    // hero that has not been through Init.
    MakeAvatar(avatar);
    Node& controller = *Engine::Resources::Require<Template>(ControllerTemplate)->Instantiate(spawn);

    ObjectManager::m_MyHero = &avatar;
    _heroCamera->SetLookAt(&avatar);
    _heroCamera->SetFollow(&avatar);

    // Init comes first because it registers the state that Enable enters. The controller is set up
    // last, when the avatar it steers is ready.
    avatar.Call("Init", id);
    avatar.Call("Enable", spawn);
    avatar.Call("SetName", name);
    controller.Get<MTHeroCtrl>()->Init(id, name);
    controller.Call("SetAwake", true);
}

void MainTown::MakeAvatar(Node& model) {
    // Destroys the component, not the model, which carries on with its town component.
    if (BaseHero* fighter = model.Get<BaseHero>())
        fighter->Destroy();
    if (MTHero* hero = model.Get<MTHero>()) {
        hero->SetEnabled(true);
        HeroInstantiated.Raise(*hero);
    }
}

const Template* MainTown::TownModel() const {
    switch (m_JobType) {
    case JobType::WARRIOR: return m_Warrior.get();
    case JobType::ARCHER: return m_Archer.get();
    case JobType::WIZARD: return m_Wizard.get();
    default: return nullptr;
    }
}

// Compares with exact case and just stores the job; an avatar already standing is not exchanged.
void MainTown::SelectJob(std::string_view jobName) {
    if (jobName == "Warrior")
        m_JobType = JobType::WARRIOR;
    else if (jobName == "Archer")
        m_JobType = JobType::ARCHER;
    else if (jobName == "Wizard")
        m_JobType = JobType::WIZARD;
}

} // namespace Quoril
