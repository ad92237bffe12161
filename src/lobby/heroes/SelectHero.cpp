/*
 * Runs the hero selection from a table with one row per job: SelectBtn remembers the choice and
 * applies its row to the voice, camera, decorations and stats card. OnBuyButton then works on the
 * remembered choice, pays for it, records it and leaves through OnSelectButton. OnStart must come
 * before the first SelectBtn, because it finds the camera that SelectBtn uses.
 */
#include "lobby/heroes/SelectHero.h"

#include "actors/sound/SoundManager.h"
#include "core/CommonHelper.h"
#include "core/GameGlobal.h"
#include "core/Keys.h"
#include "core/defines/SoundDefine.h"
#include "core/profile/PlayerDataManager.h"
#include "core/profile/ServerData.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "lobby/heroes/HeroStatsView.h"
#include "lobby/heroes/UnlockHeroPrice.h"

#include <algorithm>

namespace Quoril {

// Each row ends in pointers to members, not in objects, so one static table serves whichever
// instance applies it. A job missing here can be neither presented nor bought.
const std::array<SelectHero::Presentation, 3> SelectHero::Presentations{{
    {JobType::WARRIOR, Sound::VoiceSelectWarrior5, 2, &SelectHero::m_WarFlower, &SelectHero::m_BackWRBtnObj},
    {JobType::ARCHER, Sound::VoiceSelectArcher2, 3, &SelectHero::m_ArchFlower, &SelectHero::m_BackACBtnObj},
    {JobType::WIZARD, Sound::VoiceSelectWizard1, 1, &SelectHero::m_WizFlower, &SelectHero::m_BackWZBtnObj},
}};

void SelectHeroCamera::PlayCamAni(std::string_view aniName, int value) {
    // A node without an animator is left alone.
    if (auto* animator = GetNode().Get<Engine::Animator>())
        animator->SetInt(aniName, value);
}

void SelectHero::Describe(Engine::Type<SelectHero>& type) {
    type.Field("m_WarFlower", &SelectHero::m_WarFlower);
    type.Field("m_ArchFlower", &SelectHero::m_ArchFlower);
    type.Field("m_WizFlower", &SelectHero::m_WizFlower);
    type.Field("m_BackWRBtnObj", &SelectHero::m_BackWRBtnObj);
    type.Field("m_BackACBtnObj", &SelectHero::m_BackACBtnObj);
    type.Field("m_BackWZBtnObj", &SelectHero::m_BackWZBtnObj);
    type.Field("m_BuyButton", &SelectHero::m_BuyButton);
    type.Field("m_Stats", &SelectHero::m_Stats);
    type.Field("backobj", &SelectHero::backobj);
    type.Field("cam3dobj", &SelectHero::cam3dobj);
    type.Field("cam2dobj", &SelectHero::cam2dobj);
    type.Method("SelectBtn", &SelectHero::SelectBtn);
    type.Method("OnBuyButton", &SelectHero::OnBuyButton);
    type.Method("OnSelectButton", &SelectHero::OnSelectButton);
}

void SelectHero::OnStart() {
    CommonHelper::SetScreenAdjust(cam3dobj, cam2dobj);
    m_Cam = Node::FindTagged("MainCamera")->Get<SelectHeroCamera>();
    // OnSelectButton sets this flag, so the back button shows on a return to this scene while the
    // flag still stands.
    backobj->SetActive(GameGlobal::islogin);
    SoundManager::Reset();
    SoundManager::InitBGM();
    SoundManager::PlayBGM(Sound::MusicLobby);
}

void SelectHero::OnUpdate(float delta) { SoundManager::Update(delta); }

void SelectHero::SelectBtn(JobType heroType) {
    // Stores the new choice and compares the old one in a single step. Picking the same job twice
    // in a row thus does not restart its voice and animations.
    if (std::exchange(m_LastJob, heroType) == heroType)
        return;
    m_BuyButton->SetTrigger("Appear");
    const auto chosen = std::ranges::find(Presentations, heroType, &Presentation::job);
    if (chosen == Presentations.end())
        return;

    SoundManager::PlaySnd(chosen->voice, GetNode());
    m_Cam->PlayCamAni("State", chosen->cameraState);
    // Goes through all the rows, not just the chosen one, so that the previous job's decoration is
    // reset and its backdrop hidden in the same pass.
    for (const Presentation& each : Presentations) {
        (this->*each.flower)->SetTrigger(each.job == heroType ? "Appear" : "Reset");
        (this->*each.backdrop)->SetActive(each.job == heroType);
    }
    m_Stats->AnimateAppear();
    m_Stats->Init(heroType);
}

void SelectHero::OnBuyButton() {
    // The count rejects NONE, the value before any choice, along with any other job that has no
    // row.
    const bool forSale = std::ranges::count(Presentations, m_LastJob, &Presentation::job) > 0 && !IsJobOwned(m_LastJob);
    // Must be read before the purchase is recorded: the price depends on the number of owned jobs,
    // so afterwards it would be that of the next hero.
    const int price = UnlockHeroPrice::GetCurrentPrice();
    if (!forSale || PlayerDataManager::m_Gold < price)
        return;
    PlayerDataManager::SetGold(PlayerDataManager::m_Gold - price);
    PlayerDataManager::SetActiveJobT(m_LastJob);
    GameGlobal::HeroName = Engine::EnumName(m_LastJob);
    ServerData::SavesData().BoughtJobs[m_LastJob] = true;
    // One save follows all the changes, so the payment and the new job are written together.
    ServerData::Save();
    OnSelectButton();
}

// Does not touch the active job; on the way from a purchase, OnBuyButton has already set it.
void SelectHero::OnSelectButton() {
    GameGlobal::islogin = true;
    GameGlobal::IsChoiceHero = false;
    Engine::Scenes::Load(Keys::LobbyScene);
}

} // namespace Quoril
