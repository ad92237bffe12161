/*
 * Fills two families of tables and answers lookups into them. InitBundle parses the
 * comma-separated tables into the vectors below, while init fills the data sets, which are reached
 * through their Instance calls. A lookup by job first picks that job's table, then searches it.
 * The results are pointers or references into the tables themselves, so loading must come first
 * and the rows must stay put while a caller holds one.
 */
#include "data/FileManager.h"

#include "core/logging/DebugLog.h"
#include "core/resources/Resource.h"
#include "data/sets/ConfigLoadUtility.h"
#include "data/tables/OlderRecords.h"
#include "data/tables/TableReader.h"

namespace Quoril {
namespace {

class ClientConfigFileLoader : public IConfigFileLoader {
public:
    // A file that cannot be loaded gives an empty text here, which leaves the verdict to the code
    // that parses it.
    std::string LoadConfigText(std::string_view file_name) override {
        const Asset<Engine::TextFile> file = Resource::LoadConfig(file_name);
        return file ? file->text : "";
    }
};

bool m_bInitAssetBundle = false;
// Both hold the same type of row but come from different tables, so FindTextDataFromId does not
// search `labeltext`.
std::vector<TextData> textDataList, labeltext;
std::vector<GlobalRefData> globalRefDataList;
std::vector<ChBasicStatData> chBasicStatDataList;
std::vector<ChExpData> chExpDataList;
std::vector<ItemData> itemDataList;
std::vector<SkillBaseData> skillBaseDataList;
std::vector<SkillTreeJobData> skillTreeWRDataList, skillTreeACDataList, skillTreeWZDataList, skillTreeASDataList;
std::vector<PartsJobSrcData> partsWRSrcDataList, partsACSrcDataList;
std::vector<GuideInLoadData> guideInLoadDataList;
std::vector<UIData> uidata;

// The span only views the vector, so it copies no rows and goes stale if the vector is refilled. A
// job without a tree gets an empty span, which the callers below turn into a count of 0 or a null
// row.
std::span<const SkillTreeJobData> SkillTreeOf(JobType job) {
    switch (job) {
    case JobType::WARRIOR: return skillTreeWRDataList;
    case JobType::ARCHER: return skillTreeACDataList;
    case JobType::WIZARD: return skillTreeWZDataList;
    case JobType::ASSASSIN: return skillTreeASDataList;
    default: return {};
    }
}

// Only the Warrior and the Archer have a parts table; for other jobs the count is 0 and a search
// gives null.
std::span<const PartsJobSrcData> PartsOf(JobType job) {
    switch (job) {
    case JobType::WARRIOR: return partsWRSrcDataList;
    case JobType::ARCHER: return partsACSrcDataList;
    default: return {};
    }
}

// Takes the first row whose column equals the key, so the earlier of two duplicates wins. `column`
// may be a member pointer or a function of the row, as in FindStageData. The result points into
// the rows' storage, which must outlive it.
const auto* FindRow(const auto& rows, const auto& key, auto column) {
    const auto found = std::ranges::find(rows, key, column);
    return found == rows.end() ? nullptr : &*found;
}

} // namespace

// The lookups of levels and stages at the end depend on this call, those of texts, items, skills
// and parts on InitBundle.
void FileManager::init() {
    ClientConfigFileLoader loader;
    ConfigLoadUtility::LoadDataSet(loader, EngineLogger::Instance());
}

void FileManager::InitBundle() {
    // The flag is set before the first table is parsed, so a second call returns at once, even
    // when an exception cut the first one short.
    if (std::exchange(m_bInitAssetBundle, true))
        return;
    ParserFromTxtFile(textDataList, "data/text_script_tbl");
    ParserFromTxtFile(globalRefDataList, "data/global_ref_tbl");
    ParserFromTxtFile(chBasicStatDataList, "data/ch_basicstat_tbl");
    ParserFromTxtFile(chExpDataList, "data/ch_exp_tbl");
    ParserFromTxtFile(itemDataList, "data/item_tbl");
    ParserFromTxtFile(skillBaseDataList, "data/skillbase_tbl");
    ParserFromTxtFile(skillTreeWRDataList, "data/skilltree_wr_tbl");
    ParserFromTxtFile(skillTreeACDataList, "data/skilltree_ac_tbl");
    ParserFromTxtFile(skillTreeWZDataList, "data/skilltree_wz_tbl");
    // The Assassin has no tree of its own.
    ParserFromTxtFile(skillTreeASDataList, "data/skilltree_wz_tbl");
    ParserFromTxtFile(partsWRSrcDataList, "data/parts_wrsrc_tbl");
    ParserFromTxtFile(partsACSrcDataList, "data/parts_acsrc_tbl");
    ParserFromTxtFile(guideInLoadDataList, "data/guideinload_tbl");
    ParserFromTxtFile(labeltext, "data/uilabel_tbl");
    ParserFromTxtFile(uidata, "data/uidata_tbl");
}

const TextData* FileManager::FindTextDataFromId(int id) { return FindRow(textDataList, id, &TextData::id); }

const GlobalRefData* FileManager::FindGlobalRefFromId(std::string_view name) {
    return FindRow(globalRefDataList, name, &GlobalRefData::Name);
}

const ItemData* FileManager::FindItemFromId(int id) { return FindRow(itemDataList, id, &ItemData::ID); }

// A miss is logged here, unlike in the neighbouring lookups, but the caller still gets null and
// has to handle it.
const SkillBaseData* FileManager::FindSkillBaseDataFromId(int id) {
    const SkillBaseData* row = FindRow(skillBaseDataList, id, &SkillBaseData::ID);
    if (!row)
        DebugLog::LogError("Not Found Skill Base Data:{}", id);
    return row;
}

const SkillTreeJobData* FileManager::FindSkillTreeJobFromId(JobType type, int skillTreeid) {
    return FindRow(SkillTreeOf(type), skillTreeid, &SkillTreeJobData::SkillTreeID);
}

// `index` is a position in the job's table, counted from 0, and not a SkillTreeID.
const SkillTreeJobData* FileManager::FindSkillTreeJobFromNum(JobType jobT, int index) {
    return index >= 0 && index < GetNumSkillTreeJobFromId(jobT) ? &SkillTreeOf(jobT)[index] : nullptr;
}

int FileManager::GetNumSkillTreeJobFromId(JobType type) { return static_cast<int>(SkillTreeOf(type).size()); }

int FileManager::GetSkillBaseID(JobType jobT, int skillID, int skillLv) {
    const SkillTreeJobData* row = FindSkillTreeJobFromId(jobT, skillID);
    // Levels count from 1 and the array from 0, so level 3 reads SkillBaseID[2]. Level 0 and
    // levels past the end of the array give -1.
    return row && skillLv > 0 && skillLv <= std::ssize(row->SkillBaseID) ? row->SkillBaseID[skillLv - 1] : -1;
}

int FileManager::GetNumPartsJobSrcFromId(JobType type) { return static_cast<int>(PartsOf(type).size()); }

const PartsJobSrcData* FileManager::FindPartsJobSrcFromId(JobType type, int id) {
    return FindRow(PartsOf(type), id, &PartsJobSrcData::ID);
}

// These four hand out the live vectors, which are empty until InitBundle has run.
const std::vector<GuideInLoadData>& FileManager::GetGuideInLoadDataList() { return guideInLoadDataList; }
const std::vector<TextData>& FileManager::GetTextDataList() { return textDataList; }
const std::vector<TextData>& FileManager::GetLabelText() { return labeltext; }
const std::vector<UIData>& FileManager::GetUIData() { return uidata; }

// Matches the LV column, not the row's ID, and reads the data set rather than chExpDataList.
const Ch_expStruct* FileManager::FindChExpFromId(int level) {
    return FindRow(Ch_expStructDataSet::Instance().Values(), level, &Ch_expStruct::LV);
}

const LevelsStruct* FileManager::FindStageDataFromId(int id) { return LevelsStructDataSet::Instance().GetKey(id); }

const LevelsStruct* FileManager::FindStageData(StageDifT stageDifT, int chapter, int stage) {
    // The three columns are compared as one tuple, so a row must match in difficulty, chapter and
    // stage together. The enum is turned into its index because Dif holds a number.
    const auto place = [](const LevelsStruct& row) { return std::tuple(row.Dif, row.Chapter, row.Stage); };
    return FindRow(LevelsStructDataSet::Instance().Values(), std::tuple(Index(stageDifT), chapter, stage), place);
}

int FileManager::GetNumStageData() { return LevelsStructDataSet::Instance().Count(); }

} // namespace Quoril
