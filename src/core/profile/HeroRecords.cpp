#include "core/profile/HeroRecords.h"

#include "core/Common.h"
#include "core/CommonHelper.h"
#include "data/FileManager.h"

namespace Quoril {
namespace {

/// A job's skills are numbered 10001, 10101 and so on; a new hero has learned the first few.
constexpr std::array FirstSkill{10001, 20001, 30001};
constexpr std::array LearnedSkills{6, 5, 5};
constexpr int SkillStep = 100;

void Repair(int& value, int min, int max, const HeroInfo& hero, std::string_view what) {
    const int sound = std::max(min, std::min(value, max));
    if (sound != value)
        Log::Warning("The saved {} of {} is {}; it becomes {}", what, Engine::EnumName(hero.m_JobT), value, sound);
    value = sound;
}

/// A clear that either record shows stands.
void Merge(StageClearInfo& into, const StageClearInfo& other) {
    if (other.m_bNClear && (!into.m_bNClear || other.m_NRankT > into.m_NRankT))
        std::tie(into.m_bNClear, into.m_NRankT, into.m_NClearTime) =
            std::tuple(true, other.m_NRankT, other.m_NClearTime);
    if (other.m_bTClear && (!into.m_bTClear || other.m_TRankT > into.m_TRankT))
        std::tie(into.m_bTClear, into.m_TRankT, into.m_TClearTime) =
            std::tuple(true, other.m_TRankT, other.m_TClearTime);
}

/// Leaves one record for each stage, in the order of the ids, keeping what the old ones say. A record goes to the stage
/// that it names; one that names none of its own, such as one without an id, goes to the stage of its place in the
/// list.
void FitStages(HeroInfo& hero) {
    const int count = FileManager::GetNumStageData();
    std::vector<std::optional<StageClearInfo>> stages(count);
    std::vector<const StageClearInfo*> homeless;
    const std::vector<StageClearInfo>& saved = hero.m_StageClearInfoList;
    for (const StageClearInfo& stage : saved) {
        if (stage.m_ID >= 0 && stage.m_ID < count && !stages[stage.m_ID])
            stages[stage.m_ID] = stage;
        else
            homeless.push_back(&stage);
    }
    for (const StageClearInfo* stage : homeless) {
        const auto place = stage - saved.data();
        if (place < count && !stages[place]) {
            Log::Warning("A saved clear of {} names stage {}; it goes to stage {}", Engine::EnumName(hero.m_JobT),
                         stage->m_ID, place);
            stages[place] = *stage;
        } else if (stage->m_ID >= 0 && stage->m_ID < count) {
            Merge(*stages[stage->m_ID], *stage);
        } else {
            Log::Warning("A saved clear of {} names stage {}, which is not there", Engine::EnumName(hero.m_JobT),
                         stage->m_ID);
        }
    }
    std::vector<StageClearInfo> fitted;
    for (int id = 0; id < count; ++id) {
        fitted.push_back(stages[id].value_or(StageClearInfo{}));
        fitted.back().m_ID = id;
        if (const LevelsStruct* row = FileManager::FindStageDataFromId(id))
            fitted.back().ChapterId = row->Chapter;
    }
    hero.m_StageClearInfoList = std::move(fitted);
}

/// The furthest stage cleared and the clears are written apart, so a save may hold one without the other. The further
/// of the two stands, and since stages are cleared in order, every stage up to it counts as cleared. A stage that the
/// tables do not have is none, and the clears decide.
void FitClearedStage(HeroInfo& hero) {
    int highest = -1;
    for (const StageClearInfo& stage : hero.m_StageClearInfoList)
        if (stage.IsCleared())
            highest = stage.m_ID;
    const std::string_view job = Engine::EnumName(hero.m_JobT);
    if (hero.m_ClearStageID > highest && hero.m_ClearStageID < std::ssize(hero.m_StageClearInfoList)) {
        Log::Warning("The saved clears of {} end at stage {}, though it has cleared up to stage {}; the stages up to "
                     "it count as cleared",
                     job, highest, hero.m_ClearStageID);
        for (int id = 0; id <= hero.m_ClearStageID; ++id)
            if (StageClearInfo& stage = hero.m_StageClearInfoList[id]; !stage.IsCleared())
                stage.m_bNClear = true;
    } else if (hero.m_ClearStageID != highest) {
        Log::Warning("The saved clears of {} end at stage {}, not at stage {}", job, highest, hero.m_ClearStageID);
        hero.m_ClearStageID = highest;
    }
}

void FitSkills(HeroInfo& hero) {
    for (int index = 0; index < FileManager::GetNumSkillTreeJobFromId(hero.m_JobT); ++index) {
        const SkillTreeJobData& row = *FileManager::FindSkillTreeJobFromNum(hero.m_JobT, index);
        if (!hero.GetSkillInfo(row.SkillTreeID))
            hero.m_SkillInfoList.push_back({row.SkillTreeID, 0});
        Repair(hero.GetSkillInfo(row.SkillTreeID)->m_Lv, 0, std::ssize(row.SkillBaseID), hero, "skill level");
    }
    for (int index = 0; index < LearnedSkills[Index(hero.m_JobT)]; ++index)
        if (SkillInfo* skill = hero.GetSkillInfo(DefaultSkill(hero.m_JobT, index)))
            skill->m_Lv = std::max(skill->m_Lv, 1);
}

} // namespace

void FitLevel(HeroInfo& hero) {
    const std::string_view job = Engine::EnumName(hero.m_JobT);
    const int earned = CommonHelper::LevelOfExperience(hero.m_Exp);
    const Ch_expStruct* level = FileManager::FindChExpFromId(hero.m_Lv);
    if (level && hero.m_Lv > earned) {
        // A level-up is saved as it comes, its experience only with the battle's end.
        const auto start = std::max<std::uint64_t>(hero.m_Exp, level->AcumExp);
        Log::Warning("The level of {} is {}, ahead of its experience {}; the experience becomes {}, where that level "
                     "starts",
                     job, hero.m_Lv, hero.m_Exp, start);
        hero.m_Exp = start;
    } else if (hero.m_Lv != earned) {
        Log::Warning("The level of {} is {}, but its experience {} makes it {}", job, hero.m_Lv, hero.m_Exp, earned);
        hero.m_Lv = earned;
    }
    Repair(hero.m_Lv, 1, Ch_basicstat_tblStructDataSet::Instance().Count(), hero, "level");
}

int DefaultSkill(JobType job, int slot) { return FirstSkill.at(Index(job)) + SkillStep * slot; }

HeroInfo NewHeroRecord(JobType job) {
    HeroInfo hero{.m_JobT = job};
    for (int id = 0; id <= hero.m_ClearStageID; ++id)
        hero.m_StageClearInfoList.push_back({.m_bNClear = true, .m_ID = id});
    FitHeroRecord(hero, job);
    for (int slot = 0; slot < std::ssize(hero.m_SkillSlotInfo); ++slot)
        hero.m_SkillSlotInfo[slot] = {DefaultSkill(job, slot), 1};
    return hero;
}

void FitHeroRecord(HeroInfo& hero, JobType job) {
    if (std::exchange(hero.m_JobT, job) != job)
        Log::Warning("The saved record of {} names another job", Engine::EnumName(job));
    constexpr int Unlimited = std::numeric_limits<int>::max();
    FitLevel(hero);
    Repair(hero.m_UpgradesLeft, 0, Unlimited, hero, "number of upgrades left");
    for (auto& [skill, count] : hero.m_SkillUpgrades)
        Repair(count, 0, Unlimited, hero, "number of upgrades");
    FitStages(hero);
    FitClearedStage(hero);
    FitSkills(hero);
}

} // namespace Quoril
