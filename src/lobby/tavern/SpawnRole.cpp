/*
 * Seats the player's heroes in the tavern and lets a click change the active one. OnStart puts the
 * active hero in the centre and others on the side places, recording each in _currentHeroes under
 * its trigger. OnClicked looks both heroes up there, changes the active job at once and starts
 * Swap, which moves the models over time. The records therefore run ahead of the scene until Swap
 * exchanges the parents, and no second swap may start before the first ends.
 */
#include "lobby/tavern/SpawnRole.h"

#include "actors/sound/SoundManager.h"
#include "core/GameGlobal.h"
#include "core/Keys.h"
#include "core/defines/SoundDefine.h"
#include "core/profile/PlayerDataManager.h"
#include "core/profile/ServerData.h"
#include "core/text/TranslatedTextView.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "lobby/heroes/HeroInfoView.h"
#include "lobby/town/buildings/ClickTrigger.h"
#include "scenes/ResetScene.h"

#include <algorithm>

namespace Quoril {

namespace {

/// The length of the jump, and of the fall.
constexpr float LeapSeconds = 0.2f;

// Each model must carry a ClipPlayer, since the result of Get is used without a check.
void PlayOnBoth(const Node& first, const Node& second, std::string_view clip) {
    for (const Node* model : {&first, &second})
        model->Get<Engine::ClipPlayer>()->Play(clip);
}

} // namespace

void SpawnRole::AddButton::Describe(Engine::Type<AddButton>& type) {
    type.Field("_button", &AddButton::_button);
    type.Field("_effect", &AddButton::_effect);
    type.Field("_heroPlace", &AddButton::_heroPlace);
}

void SpawnRole::AddButton::SetActive(bool state) const {
    _button->SetActive(state);
    _effect->SetActive(state);
}

void SpawnRole::HeroRepresentation::Describe(Engine::Type<HeroRepresentation>& type) {
    type.Field("_type", &HeroRepresentation::_type);
    type.Field("_heroModel", &HeroRepresentation::_heroModel);
    type.Field("_modelSize", &HeroRepresentation::_modelSize);
}

void SpawnRole::Describe(Engine::Type<SpawnRole>& type) {
    type.Field("_heroType", &SpawnRole::_heroType);
    type.Field("_heroLevel", &SpawnRole::_heroLevel);
    type.Field("_addButtons", &SpawnRole::_addButtons);
    type.Field("_heroRepresenations", &SpawnRole::_heroRepresenations);
    type.Field("_centreTrigger", &SpawnRole::_centreTrigger);
    type.Field("shakecamobj", &SpawnRole::shakecamobj);
    type.Field("rolespawnobj", &SpawnRole::rolespawnobj);
    type.Method("OnClicked", &SpawnRole::OnClicked);
    type.Method("OnBackBtn", &SpawnRole::OnBackBtn);
    type.Method("OnFrontBtn", &SpawnRole::OnFrontBtn);
    type.Method("OnAddBtn", &SpawnRole::OnAddBtn);
}

void SpawnRole::OnStart() {
    SoundManager::InitBGM();
    SoundManager::PlayBGM(Sound::MusicBattle2);

    const JobType active = PlayerDataManager::m_ActiveJobT;
    // The result is ignored: if the active job has no model, the centre stays empty and OnClicked
    // then ignores every click.
    Seat(*_centreTrigger, active);
    std::size_t filled = 0;
    // The size test must come before the indexing, and Seat comes last because it creates the
    // model. A job without a model does not advance filled, so it leaves no gap. With three places
    // and two heroes seated, places 0 and 1 are taken and only place 2 keeps its button and
    // effect.
    for (const auto& [job, owned] : ServerData::SavesData().BoughtJobs)
        if (owned && job != active && filled < _addButtons.size() && Seat(*_addButtons[filled]._heroPlace, job))
            ++filled;
    for (std::size_t i = 0; i < _addButtons.size(); ++i)
        _addButtons[i].SetActive(i >= filled);
    ShowActiveHero();
}

void SpawnRole::OnUpdate(float delta) { SoundManager::Update(delta); }

bool SpawnRole::Seat(ClickTrigger& place, JobType job) {
    const auto hero = std::ranges::find(_heroRepresenations, job, &HeroRepresentation::_type);
    if (hero == _heroRepresenations.end())
        return false;
    CreateHero(place, job, *hero->_heroModel, hero->_modelSize);
    return true;
}

void SpawnRole::CreateHero(ClickTrigger& trigger, JobType type, const Engine::Template& model, Vec3 scale) {
    const Ref<Node> copy = model.Instantiate(&trigger.GetNode());
    // The model is a child of the trigger's node, so zero puts it at the origin of its place.
    copy->SetLocalPosition({});
    copy->SetLocalScale(scale);
    _currentHeroes[&trigger] = {copy, type};
}

void SpawnRole::ShowActiveHero() {
    _heroType->Show(Engine::EnumName(PlayerDataManager::m_ActiveJobT));
    _heroLevel->Display();
}

void SpawnRole::OnClicked(ClickTrigger& trigger) {
    const auto side = _currentHeroes.find(&trigger);
    const auto centre = _currentHeroes.find(_centreTrigger);
    // Also drops clicks on the centre hero and on empty places. Both lookups must succeed, since
    // their records are used below.
    if (m_Swap.IsRunning() || side == centre || side == _currentHeroes.end() || centre == _currentHeroes.end())
        return;
    GameGlobal::HeroName = Engine::EnumName(side->second.job);
    // Set before ShowActiveHero, which reads the active job back.
    PlayerDataManager::SetActiveJobT(side->second.job);
    ShowActiveHero();
    // Swap takes its own references to the models, so exchanging the records below does not alter
    // which ones it moves.
    m_Swap = Run(Swap(side->second.model, centre->second.model));
    // The triggers stay where they are and whole records change places, so the next click on this
    // side finds the hero that has just left the centre.
    std::swap(side->second, centre->second);
}

// Waits 0.2 seconds for the jump, exchanges the parents, then waits 0.2 seconds for the fall. The
// shake comes after the second wait, to match the landing.
Engine::Routine SpawnRole::Swap(Ref<Node> side, Ref<Node> centre) {
    PlayOnBoth(*side, *centre, "jump");
    co_await Engine::Seconds(LeapSeconds);

    // Remembered before the first SetParent, after which side->Parent() would give the centre and
    // both models would end up there.
    Node* sidePlace = side->Parent();
    side->SetParent(centre->Parent(), Engine::Keep::Local);
    centre->SetParent(sidePlace, Engine::Keep::Local);
    // A hero that the player has turned faces the room again from a side place, where it cannot be turned back.
    centre->SetLocalRotation({});
    PlayOnBoth(*side, *centre, "down");
    co_await Engine::Seconds(LeapSeconds);

    shakecamobj->SetTrigger("Shake");
    rolespawnobj->SetTrigger("Shake");
}

void SpawnRole::OnBackBtn() { ResetScene::LoadLevel(Keys::LobbyScene, true); }

void SpawnRole::OnAddBtn() { ResetScene::LoadLevel(Keys::Rolechoice, true); }

void TavernBackButton::Describe(Engine::Type<TavernBackButton>& type) {
    type.Method("ReturnToLobby", &TavernBackButton::ReturnToLobby);
}

// The login state is tested only at creation; nothing here shows the button again later.
void TavernBackButton::OnCreate() {
    if (!GameGlobal::islogin)
        GetNode().SetActive(false);
}

void TavernBackButton::ReturnToLobby() { ResetScene::LoadLevel(Keys::Guild, true); }

} // namespace Quoril
