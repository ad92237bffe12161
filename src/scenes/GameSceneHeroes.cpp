// How the battle scene brings in the player's hero and the friend.
#include "scenes/GameScene.h"

#include "actors/characters/BaseHero.h"
#include "actors/controllers/BaseCtrl.h"
#include "actors/items/PartsManager.h"
#include "actors/pools/CtrlManager.h"
#include "actors/pools/ObjectManager.h"
#include "actors/rules/PlayerHelper.h"
#include "actors/sound/SoundManager.h"
#include "combatants/heroes/HeroAICtrl.h"
#include "core/defines/GeneralDefine.h"
#include "core/defines/HeroDefine.h"
#include "core/defines/SoundDefine.h"
#include "core/profile/PlayerDataManager.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "hud/UIManager.h"

namespace Quoril {
namespace {

constexpr int LentSkillLevel = 10;
constexpr std::array TutorialSkills{10001, 10101, 10201, 10501};
constexpr std::array FriendSkills{10001, 10101};
constexpr int TutorialWeaponId = 1006;
constexpr int TutorialWeaponExtraLevels = 20;
constexpr int NoGuildMark = -1;

/// A hero's template serves the town too, where these walk it.
void RemoveTownComponents(Node& hero) {
    // The match is on the exact type name, so a component with any other name stays on the hero.
    hero.ForEachComponent([](Engine::Component& component) {
        const std::string_view type = component.GetType().Name();
        if (type == "MTHero" || type == "CharacterController")
            component.Destroy();
    });
}

// Common to the player's hero and the friend. The result has a level but no skills, filled gauges
// or controller yet: callers add the skills first and then call MakeReady. Null when the pool
// issues no hero.
BaseHero* SpawnHero(JobType job, int accountId, Vec3 position, int level) {
    BaseHero* hero = ObjectManager::IssueHero(job, std::to_string(accountId));
    if (!hero)
        return nullptr;
    RemoveTownComponents(hero->GetNode());
    hero->UseBattleAnimator();
    hero->SetAccountId(accountId);
    hero->SetTeamId(HeroDefine::m_HeroDefaultTeamId);
    hero->Enable(position);
    hero->SetLevel(level);
    return hero;
}

void LearnSkills(BaseHero& hero, std::span<const SkillInfo> skills) {
    for (const SkillInfo& skill : skills)
        hero.SetSkillInfo(skill.m_Id, skill.m_Lv);
}

/// Fills the hero's gauges and gives it its controller, awake.
BaseCtrl* MakeReady(BaseHero& hero, int level, int battleId) {
    // Callers teach the skills, and in the tutorial equip the weapon, before they get here, so the
    // gauges are filled and the parts refreshed with those already in place.
    hero.Init_HP_MP(level);
    PartsManager::RefreshPartsVisual(hero.GetNode());
    hero.SetBattleId(battleId);
    BaseCtrl* ctrl = CtrlManager::IssueHeroCtrl(hero);
    // Without a controller the hero is still set up, and the caller receives the null.
    if (ctrl)
        ctrl->SetAwake(true);
    return ctrl;
}

/// Null without a template.
HeroAICtrl* AttachAiCtrl(BaseHero& hero, const Asset<Engine::Template>& source) {
    // The AI lives on a node of its own, made from the template, and not on the hero's. That is
    // why OnDeadSpawnedHero destroys that node separately.
    HeroAICtrl* ai = source ? source->Instantiate()->Get<HeroAICtrl>() : nullptr;
    if (ai) {
        ai->Init(0, hero.GetName());
        hero.SetAiCtrl(ai);
    }
    return ai;
}

} // namespace

bool GameScene::PreparePlay_Single() {
    // A missing record and a failed spawn share one error path. A hero exists only if the record
    // does, so the record needs no second check below.
    const HeroInfo* record = PlayerDataManager::GetHeroInfo(m_JobType);
    BaseHero* hero = record ? SpawnMyHero(m_HeroStartPos, record->m_Lv) : nullptr;
    if (!hero) {
        Log::Error("There is no hero of the job {}", Engine::EnumName(m_JobType));
        return false;
    }
    LearnSkills(*hero, record->m_SkillInfoList);
    TakeControl(*hero, record->m_Lv);
    return true;
}

// Level, skills and weapon come from constants here, not from the player's record. Only the
// account id and the nickname are the player's own, through SpawnMyHero.
bool GameScene::PreparePlay_Tutorial() {
    BaseHero* hero = SpawnMyHero(Vec3(0), HeroDefine::m_TutorialHeroLv);
    if (!hero)
        return false;
    hero->SetMarkBack(NoGuildMark);
    hero->SetMarkFront(NoGuildMark);
    for (int skill : TutorialSkills)
        hero->SetSkillInfo(skill, LentSkillLevel);

    BaseItem weapon;
    weapon.SetItemInfo(0, TutorialWeaponId, "job:0,pt:0,ug:5,ref:11011");
    // For instance, a tutorial hero of level 30 would hold a weapon of level 50.
    weapon.SetLevel(HeroDefine::m_TutorialHeroLv + TutorialWeaponExtraLevels);
    hero->EquipParts(ItemType::Min, ChEquipT::Min, &weapon);

    TakeControl(*hero, HeroDefine::m_TutorialHeroLv);
    if (m_PlayerNameUI)
        m_PlayerNameUI->SetActive(true);
    RefreshPlayerNames();
    return true;
}

// The hero is published in ObjectManager before HeroSpawned is raised, so listeners can already
// find it there. They must not count on its skills or controller, which the callers add
// afterwards.
BaseHero* GameScene::SpawnMyHero(Vec3 position, int level) {
    BaseHero* hero = SpawnHero(m_JobType, PlayerDataManager::m_AccountID, position, level);
    if (!hero)
        return nullptr;
    hero->SetNickName(PlayerDataManager::m_NickName);
    ObjectManager::m_MyHero = &hero->GetNode();
    ObjectManager::m_MyHeroScript = hero;
    HeroSpawned.Raise(*hero);
    return hero;
}

void GameScene::TakeControl(BaseHero& hero, int level) {
    CtrlManager::m_MyHeroCtrl = MakeReady(hero, level, 0);
    // The order must match the indexes of JobType, because the hero's job picks the entry. A job
    // beyond the four makes at() throw.
    const std::array sources{m_WarriorAiCtrl, m_ArcherAiCtrl, m_WizardAiCtrl, m_AssassinAiCtrl};
    m_MyHeroAiCtrl = AttachAiCtrl(hero, sources.at(Index(hero.GetJobT())));
    // The AI is attached but does not steer: each battle begins under the player's hand.
    hero.SetAutoPlay(false);
    // Left on by an earlier battle, the switch would wake the AI after a boss's entrance.
    if (UIManager::IsActiveAutoPlay())
        UIManager::SetAutoPlayEnable(false);
}

// Returns null when friends are switched off, when no friend was chosen, or when the pool issues
// no hero.
BaseHero* GameScene::SpawnFriendHero() {
    if (!GeneralDefine::m_bUseFriendSpawn || !PlayerDataManager::m_FriendSpawnInfo)
        return nullptr;
    GamePlayerInfo& record = *PlayerDataManager::m_FriendSpawnInfo;
    BaseHero* hero = SpawnHero(record.m_JobT, record.m_AccountId, PlayerHelper::GetHeroSpawnPosition(), record.m_Lv);
    if (!hero)
        return nullptr;
    hero->SetNickName(record.m_NickName);
    hero->SetGuildName(record.m_GuildName);
    for (int skill : FriendSkills) {
        // The lent skills go into the friend's record itself, behind those it already holds.
        // LearnSkills follows the list order, so a friend who brings skill 10001 at level 3 has it
        // set to 3 and then to 10.
        record.m_SkillInfo.push_back({skill, LentSkillLevel});
        record.m_EquipSkillInfo.push_back({skill, LentSkillLevel});
    }
    LearnSkills(*hero, record.m_SkillInfo);
    if (BaseCtrl* ctrl = MakeReady(*hero, record.m_Lv, HeroDefine::m_FriendHeroBattleId))
        ctrl->SetSpawedTeamObj(true);
    // Only an assassin gets an AI here, made from a template apart from the one for the player's
    // own assassin.
    if (hero->GetJobT() == JobType::ASSASSIN)
        AttachFriendAiCtrl(*hero);
    RefreshPlayerNames();
    return hero;
}

void GameScene::AttachFriendAiCtrl(BaseHero& hero) {
    m_FriendHeroAiCtrl = AttachAiCtrl(hero, m_SpawnAssassinAiCtrl);
    if (!m_FriendHeroAiCtrl)
        return;
    // The link needs the player's AI, so TakeControl has to run before the friend arrives.
    // Otherwise the friend's AI works unlinked.
    if (m_MyHeroAiCtrl)
        m_MyHeroAiCtrl->SetChildAiCtrl(m_FriendHeroAiCtrl);
    hero.SetAutoPlay(true);
    m_FriendHeroAiCtrl->OnSpawned();
}

void GameScene::OnDeadSpawnedHero(BaseHero& hero) {
    // The player's AI must let go of the friend's first, since that one's node is destroyed at the
    // end.
    if (m_MyHeroAiCtrl)
        m_MyHeroAiCtrl->SetChildAiCtrl(nullptr);
    SoundManager::PlaySnd(Sound::DarkKnightDie, hero.GetNode());
    if (!m_FriendHeroAiCtrl)
        return;
    // The order matters: the AI is put to sleep while it still has its hero, then the hero returns
    // to the pool, and the AI's node goes last.
    m_FriendHeroAiCtrl->SetAwake(false);
    ObjectManager::PayBackHero(hero.GetId(), hero);
    RefreshPlayerNames();
    m_FriendHeroAiCtrl->GetNode().Destroy();
}

void GameScene::RefreshPlayerNames() {
    // The label is optional; without it there is nothing to refresh.
    if (m_PlayerNameUI)
        m_PlayerNameUI->Call("RefreshPlayerNames");
}

} // namespace Quoril
