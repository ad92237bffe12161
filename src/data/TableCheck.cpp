/*
 * Checks the loaded tables against each other, against the texts and templates, and against limits
 * set in the code. CheckTables gathers every problem as a line of text instead of stopping at the
 * first. RequireRows looks only at the rows that the code reads by name, and throws if one is
 * missing; both get those rows from MissingRows. FileManager must have loaded the tables before,
 * or their rows count as missing.
 */
#include "data/TableCheck.h"

#include "core/defines/GeneralDefine.h"
#include "core/defines/MonsterDefine.h"
#include "core/defines/SkillDefine.h"
#include "core/defines/SoundDefine.h"
#include "core/defines/StageDefine.h"
#include "core/profile/HeroRecords.h"
#include "core/text/TextId.h"
#include "data/FileManager.h"
#include "data/sets/MonsterSets.h"
#include "data/sets/TuningSets.h"
#include "engine/base/Failure.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"

namespace Quoril {
namespace {

/// The tables that the code reads by name, with the names it reads.
struct NamedRows {
    std::string_view table;
    // Asks whether the table has a row of this name; it runs when the check does, not when the
    // list is built.
    bool (*has)(std::string_view name);
    std::vector<std::string> (*names)();
};

std::vector<std::string> Names(std::initializer_list<std::string_view> names) { return {names.begin(), names.end()}; }

/// The texts that the code shows by number, some of them as notices in a battle.
std::vector<std::string> TextIds() {
    std::vector<std::string> ids;
    // Goes through the numbers and keeps those that have an enumerator: 68 is skipped, 69 gives
    // "69". A new enumerator is thus checked without a change here, as long as it does not exceed
    // EnumLimit.
    for (int id = 0; id <= Engine::EnumLimit<TextId::Id>; ++id)
        if (!Engine::EnumName(static_cast<TextId::Id>(id)).empty())
            ids.push_back(std::to_string(id));
    return ids;
}

// Holds functions instead of results, because the array may be set up before any table is loaded.
// The text ids come from TextIds as plain numbers, so the std::stoi in the last entry can read
// them.
const std::array RequiredRows{
    NamedRows{"Global_ref",
              [](std::string_view code) { return Global_refStructDataSet::Instance().GetKey(code) != nullptr; },
              [] {
                  return Names({"MHUR", "HMPC", "MRT", "GRNMIS", "GREMIS", "GRBMIS", "ERNMIS", "EREMIS", "ERBMIS"});
              }},
    NamedRows{"global_ref_tbl", [](std::string_view code) { return FileManager::FindGlobalRefFromId(code) != nullptr; },
              [] {
                  return Names({"KCS", "CDP", "CABV", "DMGR"});
              }},
    NamedRows{
        "text_script_tbl",
        [](std::string_view id) { return FileManager::FindTextDataFromId(std::stoi(std::string(id))) != nullptr; },
        TextIds},
};

// Gives, for instance, "Data/Levels, row 12", the form that both Checker and MissingRows use.
std::string RowName(std::string_view table, const auto& key) { return fmt::format("Data/{}, row {}", table, key); }

// Walks the tables with one current row, m_Row. At must be called before the Expect calls for a
// row, since Expect puts m_Row in front of each problem; otherwise the problem would be blamed on
// the row before.
class Checker {
public:
    std::vector<std::string> Run() {
        CheckCodes();
        CheckLevels();
        CheckMonsters();
        for (const LevelsStruct& stage : LevelsStructDataSet::Instance().Values())
            CheckStage(stage);
        for (const JobType job : PlayableJobs)
            CheckSkills(job);
        CheckTexts();
        // Moving the list out leaves the member without it, so a Checker serves for one Run.
        return std::move(m_Problems);
    }

private:
    void At(std::string_view table, const auto& key) { m_Row = RowName(table, key); }

    void Expect(bool holds, std::string_view problem) {
        if (!holds)
            m_Problems.push_back(fmt::format("{}: {}", m_Row, problem));
    }

    void ExpectTerm(std::string_view term) {
        // An empty term passes, as a column may simply have no text.
        Expect(term.empty() || Engine::Localization::Find(term), fmt::format("there is no text \"{}\"", term));
    }

    void ExpectTemplate(std::string_view path) {
        Expect(Engine::Resources::Has<Engine::Template>(path), fmt::format("there is no template {}", path));
    }

    // Needs no At, since MissingRows already puts the row's name into each line.
    void CheckCodes() { std::ranges::move(MissingRows(), std::back_inserter(m_Problems)); }

    void CheckLevels() {
        int level = 0;
        long long total = 0;
        for (const Ch_expStruct& row : Ch_expStructDataSet::Instance().Values()) {
            At("Ch_exp", row.ID);
            // The counter advances on each row, whether or not the check holds, so after a gap
            // such as 1, 2, 4, 5 both 4 and 5 are reported.
            Expect(row.LV == ++level, "the levels must count up from 1");
            // The sum includes the row's own need: with NeedExp 100 and 150, AcumExp has to be 100
            // and 250.
            Expect(row.AcumExp == (total += row.NeedExp), "AcumExp is not the sum of NeedExp");
            Expect(Ch_basicstat_tblStructDataSet::Instance().GetKey(row.LV), "Ch_basicstat lacks this level");
        }
    }

    void CheckMonsters() {
        const auto& kinds = Mob_ref_tblstructDataSet::Instance();
        for (const Mob_ref_tblstruct& kind : kinds.Values()) {
            At("Mob_ref_tbl", kind.ID);
            ExpectTerm(kind.Name);
            ExpectTemplate(kind.Modeling);
            // Control is an index into the list of paths, so it has to be below the list's size.
            Expect(kind.Control >= 0 && kind.Control < std::ssize(MonsterDefine::m_MonCtrlSrcPaths), "no such Control");
        }
        const auto& monsters = Mob_lis_tblstructDataSet::Instance();
        for (const Mob_lis_tblstruct& monster : monsters.Values()) {
            At("Mob_lis_tbl", monster.ID);
            // An id must equal its row's position: with 0, 1, 3 the third row stands at 2 and is
            // reported.
            Expect(monsters.Key2Index(monster.ID) == monster.ID, "the ids must count up from 0");
            // Two rows are needed, one under the monster's own ID and one under its RefTbl.
            Expect(kinds.GetKey(monster.ID) && kinds.GetKey(monster.RefTbl), "Mob_ref_tbl lacks its ID or its RefTbl");
            Expect(monster.ATT_Type == "0" || monster.ATT_Type == "1", "ATT_Type is 0 or 1");
        }
    }

    void CheckStage(const LevelsStruct& stage) {
        At("Levels", stage.ID);
        Expect(LevelsStructDataSet::Instance().Key2Index(stage.ID) == stage.ID, "the ids must count up from 0");
        const auto& chapters = GeneralDefine::m_StageMaxInChapter;
        // The chapter is tested first because it then indexes the array; entry 0 belongs to no
        // valid chapter. Stage must lie below the chapter's entry.
        Expect(stage.Chapter > 0 && stage.Chapter < std::ssize(chapters) && stage.Stage < chapters[stage.Chapter],
               "the map has no such stage");
        Expect(Mob_basicstat_tblstructDataSet::Instance().GetKey(stage.Level), "Mob_basicstat_tbl lacks its Level");
        Expect(stage.SndID >= 0 && stage.SndID < std::ssize(SoundDefine::m_SndSrcPaths), "no such SndID");
        Expect(stage.ZoneCount > 0, "it has no zone");
        ExpectTerm(stage.Name);
        // The part before the first blank must be a term of its own as well. In a name without a
        // blank, find gives npos and the whole name is looked up again.
        ExpectTerm(stage.Name.substr(0, stage.Name.find(' ')));
        const auto pathOf = [&](int zone) {
            return fmt::format("Zones/{}{}_{}_{}", StageDefine::m_ZoneNamePrefix, stage.Chapter, stage.Stage, zone);
        };
        for (int zone = 0; zone < stage.ZoneCount; ++zone)
            ExpectTemplate(pathOf(zone));
        // Zones count from 0, so with a ZoneCount of 3 the templates 0, 1 and 2 must exist and 3
        // must not. One found there shows that the count is too low.
        Expect(!Engine::Resources::Has<Engine::Template>(pathOf(stage.ZoneCount)),
               "ZoneCount leaves out its last zone");
        for (const auto* ids : {&stage.LootIds, &stage.BossLootIds}) {
            for (const int id : *ids) {
                // A loot id is a position in LOOT_CHANCE. It is held against every monster in the
                // table, not just those of this stage, so one short list is enough to report the
                // id.
                const auto hasChance = [id](const auto& monster) {
                    return id >= 0 && id < std::ssize(monster.LOOT_CHANCE);
                };
                Expect(std::ranges::all_of(Mob_lis_tblstructDataSet::Instance().Values(), hasChance),
                       fmt::format("a monster has no LOOT_CHANCE for the loot id {}", id));
            }
        }
    }

    void CheckSkills(JobType job) {
        for (int index = 0; index < FileManager::GetNumSkillTreeJobFromId(job); ++index) {
            // The pointer can be dereferenced untested, because the index stays below the count
            // that the lookup checks against.
            const SkillTreeJobData& skill = *FileManager::FindSkillTreeJobFromNum(job, index);
            At("skilltree", skill.SkillTreeID);
            ExpectTerm(skill.SkillName);
            ExpectTerm(skill.SkillDesc);
            // The lookup serves as the test, with null as false. It stops at the first missing
            // level, so a skill gets one such line however many levels it lacks.
            Expect(std::ranges::all_of(skill.SkillBaseID, FileManager::FindSkillBaseDataFromId),
                   "skillbase_tbl lacks a level");
        }
        for (int slot = 0; slot < GeneralDefine::m_SkillSlotMax; ++slot) {
            At("skilltree", DefaultSkill(job, slot));
            // Follows a default slot the whole way: from its skill to the base id of level 1, to
            // that row, and then to an active skill through EnumId. `base` is tested first, so a
            // missing row is reported and not dereferenced.
            const auto* base =
                FileManager::FindSkillBaseDataFromId(FileManager::GetSkillBaseID(job, DefaultSkill(job, slot), 1));
            Expect(base && SkillDefine::FindActiveSkillInfo(base->EnumId, 1),
                   "a default slot leads to no active skill");
        }
    }

    void CheckTexts() {
        for (const TextData& text : FileManager::GetTextDataList()) {
            At("text_script_tbl", text.id);
            ExpectTerm(text.name);
            ExpectTerm(text.desc);
        }
        for (const GuideInLoadData& tip : FileManager::GetGuideInLoadDataList()) {
            At("guideinload_tbl", tip.ID);
            ExpectTerm(tip.Tip);
        }
        for (const QuestDialogStruct& line : QuestDialogStructDataSet::Instance().Values()) {
            At("QuestDialog", line.ID);
            ExpectTerm(line.QuestContent);
            // "Heros" is exempt from the template check; any other Talker is itself the path of a
            // template.
            if (line.Talker != "Heros")
                ExpectTemplate(line.Talker);
        }
    }

    std::string m_Row;
    std::vector<std::string> m_Problems;
};

} // namespace

// Each call starts with a fresh Checker, so no problems carry over from an earlier one.
std::vector<std::string> CheckTables() { return Checker().Run(); }

std::vector<std::string> MissingRows() {
    std::vector<std::string> missing;
    for (const NamedRows& rows : RequiredRows)
        for (const std::string& name : rows.names())
            if (!rows.has(name))
                missing.push_back(RowName(rows.table, name) + ": it is missing");
    return missing;
}

// Names all the missing rows in one exception, and does nothing when there are none.
void RequireRows() {
    if (const std::vector<std::string> missing = MissingRows(); !missing.empty())
        throw Engine::Failure(fmt::format("The game cannot start, since its tables lack what it needs.\n{}\nBuild or "
                                          "install the game again.",
                                          fmt::join(missing, "\n")));
}

} // namespace Quoril
