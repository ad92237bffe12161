/// Loads the designers' tables and answers lookups into them. A lookup that finds nothing gives null.
#pragma once

#include "data/sets/HeroSets.h"
#include "data/sets/StageSets.h"
#include "data/tables/Records.h"

namespace Quoril {

struct ChBasicStatData;
struct ChExpData;
struct UIData;

class FileManager {
public:
    /// Loads the XML data sets. One that is missing or malformed throws an Engine::Failure that names it.
    static void init();
    /// Loads the comma-separated tables, once.
    static void InitBundle();

    static const TextData* FindTextDataFromId(int id);
    static const GlobalRefData* FindGlobalRefFromId(std::string_view name);
    static const ItemData* FindItemFromId(int id);
    static const SkillBaseData* FindSkillBaseDataFromId(int id);
    static const SkillTreeJobData* FindSkillTreeJobFromId(JobType type, int skillTreeid);
    static const SkillTreeJobData* FindSkillTreeJobFromNum(JobType jobT, int index);
    static int GetNumSkillTreeJobFromId(JobType type);
    /// -1 when the skill, or that level of it, does not exist.
    static int GetSkillBaseID(JobType jobT, int skillID, int skillLv);
    static int GetNumPartsJobSrcFromId(JobType type);
    static const PartsJobSrcData* FindPartsJobSrcFromId(JobType type, int id);
    static const std::vector<GuideInLoadData>& GetGuideInLoadDataList();
    static const std::vector<TextData>& GetTextDataList();
    static const std::vector<TextData>& GetLabelText();
    static const std::vector<UIData>& GetUIData();

    static const Ch_expStruct* FindChExpFromId(int level);
    static const LevelsStruct* FindStageDataFromId(int id);
    static const LevelsStruct* FindStageData(StageDifT stageDifT, int chapter, int stage);
    static int GetNumStageData();
};

} // namespace Quoril
