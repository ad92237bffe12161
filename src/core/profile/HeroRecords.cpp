#include "core/profile/HeroRecords.h"

#include "core/Common.h"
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

/// Leaves one record for each stage, in the order of the ids, keeping what the old ones say.
void FitStages(HeroInfo& hero) {
    std::vector<StageClearInfo> stages;
    for (int id = 0; id < FileManager::GetNumStageData(); ++id) {
        const auto saved = std::ranges::find(hero.m_StageClearInfoList, id, &StageClearInfo::m_ID);
        stages.push_back(saved == hero.m_StageClearInfoList.end() ? StageClearInfo{.m_ID = id} : *saved);
        if (const LevelsStruct* row = FileManager::FindStageDataFromId(id))
            stages.back().ChapterId = row->Chapter;
    }
    hero.m_StageClearInfoList = std::move(stages);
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

int DefaultSkill(JobType job, int slot) { return FirstSkill.at(Index(job)) + SkillStep * slot; }

HeroInfo NewHeroRecord(JobType job) {
    HeroInfo hero{.m_JobT = job};
    FitHeroRecord(hero, job);
    for (StageClearInfo& stage : hero.m_StageClearInfoList)
        stage.m_bNClear = stage.m_ID <= hero.m_ClearStageID;
    for (int slot = 0; slot < std::ssize(hero.m_SkillSlotInfo); ++slot)
        hero.m_SkillSlotInfo[slot] = {DefaultSkill(job, slot), 1};
    return hero;
}

void FitHeroRecord(HeroInfo& hero, JobType job) {
    if (std::exchange(hero.m_JobT, job) != job)
        Log::Warning("The saved record of {} names another job", Engine::EnumName(job));
    constexpr int Unlimited = std::numeric_limits<int>::max();
    Repair(hero.m_Lv, 1, Ch_basicstat_tblStructDataSet::Instance().Count(), hero, "level");
    Repair(hero.m_ClearStageID, -1, FileManager::GetNumStageData() - 1, hero, "cleared stage");
    Repair(hero.m_UpgradesLeft, 0, Unlimited, hero, "number of upgrades left");
    for (auto& [skill, count] : hero.m_SkillUpgrades)
        Repair(count, 0, Unlimited, hero, "number of upgrades");
    FitStages(hero);
    FitSkills(hero);
}

} // namespace Quoril
