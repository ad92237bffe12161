/*
 * Works on the static profile and the experience table, and keeps no state of its own. A level
 * exists if the table has a row for it, and the top level is the one without a row after it.
 * HeroLevelUpCheck compares the experience gained inside a level with what the next level needs,
 * and LevelOfExperience repeats that check from level 1 until it fails. The other functions reset
 * the profile or its stages, fit the cameras to the screen and start the tutorial.
 */
#include "core/CommonHelper.h"

#include "core/Keys.h"
#include "core/defines/GeneralDefine.h"
#include "core/logging/DebugLog.h"
#include "core/profile/HeroRecords.h"
#include "core/profile/PlayerDataManager.h"
#include "core/util/Numbers.h"
#include "data/FileManager.h"
#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/text/Localization.h"
#include "net/NetworkHelper.h"
#include "scenes/ResetScene.h"

namespace Quoril::CommonHelper {
namespace {

using Profile = PlayerDataManager;

constexpr int StartingGold = 1000;

// The caller's counter runs on from hero to hero, so no two heroes share a number: the five slots
// take 0 to 4 for the first hero and 5 to 9 for the second.
void StartAfresh(HeroInfo& hero, int& nextItemUid) {
    hero.m_bEnable = true;
    hero.m_Lv = 1;
    hero.m_Exp = 0;
    hero.m_SkillSlotInfo.fill({0, 0});
    hero.m_SkillSlotInfo[0] = {DefaultSkill(hero.m_JobT, 0), 1};
    if (SkillInfo* skill = hero.GetSkillInfo(hero.m_SkillSlotInfo[0].m_Id))
        skill->m_Lv = 1;
    hero.m_Equip = {};
    for (const ChEquipT slot : {ChEquipT::WP, ChEquipT::HM, ChEquipT::UP, ChEquipT::LW, ChEquipT::BK})
        hero.m_Equip[Index(slot)] = nextItemUid++;
}

} // namespace

void SetNewPlay() {
    Profile::m_FirstLogin = false;
    Profile::m_PlayKey = 5;
    Profile::m_Horn = 5;
    Profile::SetRuby(0);
    Profile::SetGold(StartingGold);
    Profile::SetFSPoint(0);
    Profile::m_InvenSize = 16;

    int nextItemUid = 0;
    for (HeroInfo& hero : Profile::HeroInfoList())
        StartAfresh(hero, nextItemUid);

    // Emptied first, so that nothing from an earlier profile stays beside the starting items. Each
    // entry's key is repeated as the first argument of SetItemInfo.
    Profile::m_ItemList.clear();
    Profile::m_ItemList[0].SetItemInfo(0, 30, "job:0,pt:0,ug:5,ref:40151");
    Profile::m_ItemList[1].SetItemInfo(1, 35, "job:0,pt:1,ug:0,ref:40152");
    Profile::m_CostumeItemList.clear();
    Profile::m_CostumeItemList[2].SetItemInfo(2, 2001, "job:0,pt:0,ug:0,ref:40121,opt:4:30,opt:10:30,opt:28:30");
}

void StageAllOpenClose(bool bOpen) {
    for (HeroInfo& hero : Profile::HeroInfoList()) {
        // The size is cast to int before the subtraction, because an unsigned size below 3 would
        // wrap round.
        Profile::SetClearStageID(hero.m_JobT, bOpen ? static_cast<int>(hero.m_StageClearInfoList.size()) - 3 : -1);
        for (StageClearInfo& stage : hero.m_StageClearInfoList) {
            stage.ResetClearInfo();
            if (!bOpen)
                continue;
            stage.m_bNClear = stage.m_bTClear = true;
            stage.m_NClearTime = stage.m_TClearTime = 10;
            stage.m_NRankT = StageRankT::S;
            stage.m_TRankT = StageRankT::D;
        }
    }
}

bool IsTopLevel(int level) { return !FileManager::FindChExpFromId(level + 1); }

int GetLevelXP(int lvl) {
    const Ch_expStruct* row = FileManager::FindChExpFromId(lvl);
    return row ? row->NeedExp : 0;
}

std::uint64_t GetDeltaExp(int curLvl, std::uint64_t exp) {
    const Ch_expStruct* row = FileManager::FindChExpFromId(curLvl);
    if (!row)
        DebugLog::LogError("Not Found the Level:{}", curLvl);
    // AcumExp is the total at which the level begins: with 100 there, 175 experience gives 75. The
    // min keeps the unsigned subtraction from wrapping when the total lies below the level's
    // start.
    return row && !IsTopLevel(curLvl) ? exp - std::min<std::uint64_t>(exp, row->AcumExp) : 0;
}

bool HeroLevelUpCheck(int& curLv, std::uint64_t acumExp) {
    // The top level is ruled out first, because there both sides of the comparison would be 0 and
    // count as earned. The row test keeps GetDeltaExp from logging an error for an unknown level.
    const bool earned = !IsTopLevel(curLv) && FileManager::FindChExpFromId(curLv) &&
                        std::cmp_greater_equal(GetDeltaExp(curLv, acumExp), GetLevelXP(curLv + 1));
    curLv += earned;
    return earned;
}

int LevelOfExperience(std::uint64_t exp) {
    // Each success moves on to a level that has a row, so the loop ends at the top level at the
    // latest.
    int level = 1;
    while (HeroLevelUpCheck(level, exp)) {
    }
    return level;
}

float GetValueForLvUpHero(int curLv, std::uint64_t acumExp) {
    const int needed = GetLevelXP(curLv + 1);
    // 75 gained of 150 gives 0.5. The result is not capped, so experience that still awaits a
    // level-up gives more than 1. At the top level `needed` is 0, and the test avoids the
    // division.
    return needed > 0 ? static_cast<float>(GetDeltaExp(curLv, acumExp)) / static_cast<float>(needed) : 1;
}

std::string GetExpText(int curLv, std::uint64_t acumExp) {
    if (IsTopLevel(curLv))
        return Engine::Localization::Translate("TopLevel");
    const std::uint64_t gained = GetDeltaExp(curLv, acumExp);
    const int needed = GetLevelXP(curLv + 1);
    // More than the level takes belongs to a level-up that is still to come.
    return fmt::format("{}/{}", Grouped(std::cmp_greater(gained, needed) ? 0 : static_cast<long long>(gained)),
                       Grouped(needed));
}

// Scale fixes the aspect of the UI camera alone; otherwise both cameras get equal bars above and
// below. With a UiAspect of 1.5 and a window at 1.2, the ratio is 0.8 and each bar takes 0.1 of
// the height. A wider window gives a margin of 0.
void SetScreenAdjust(Engine::Camera* uiCam, Engine::Camera* worldCam) {
    if (!GeneralDefine::m_bNeedScreenAdjust)
        return;
    constexpr float UiAspect = static_cast<float>(GeneralDefine::m_UIDefaultW) / GeneralDefine::m_UIDefaultH;
    if (GeneralDefine::m_ScreenAdjustT == ScreenAdjustT::Scale) {
        if (uiCam)
            uiCam->aspect = UiAspect;
        return;
    }
    // The window may have been widened since the start-up found it narrow.
    const float margin = std::max(0.0f, 1 - Engine::Screen::Aspect() / UiAspect) / 2;
    for (Engine::Camera* camera : {uiCam, worldCam})
        if (camera)
            camera->viewport = {{0, margin}, {1, 1 - margin}};
}

std::string GetVersionStr() {
    return fmt::format("{0}Dev Ver:{1}.{2}.{3}", NetworkHelper::name, GeneralDefine::m_DisplayMajorVer,
                       Profile::m_MiddleVersion, Profile::m_MinorVersion);
}

// LoadLevel gets only a scene name and a flag, so the mode, room and stage are set in the profile
// beforehand.
void PlayTutorialMission() {
    Profile::m_GameModeT = GameModeType::TUTORIAL;
    Profile::m_GameRoomT = GameRoomType::LOCAL;
    Profile::m_StageClearT = StageClearT::Normal;
    Profile::SetStageID(0);
    ResetScene::LoadLevel(Keys::GameScene, false);
}

} // namespace Quoril::CommonHelper
