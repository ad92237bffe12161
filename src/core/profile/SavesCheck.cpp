/*
 * Tests a stored save against the rules that the profile's loading enforces by repair, and changes
 * nothing. CheckStoredSaves parses the stored text and passes the record to FindSavesFaults, which
 * gathers a line for each broken rule in a Faults object and has CheckHero do the same for each
 * hero record. The lines are then logged, and the answer is whether there were none.
 */
#include "core/profile/SavesCheck.h"

#include "core/Common.h"
#include "core/CommonHelper.h"
#include "core/profile/ServerData.h"
#include "data/FileManager.h"
#include "engine/storage/Preferences.h"
#include "lobby/items/PossibleItems.h"

namespace Quoril {
namespace {

class Faults {
public:
    template <class... Args>
    void Add(fmt::format_string<Args...> format, Args&&... args) {
        m_Lines.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    void CountAtLeastZero(std::string_view what, int count) {
        if (count < 0)
            Add("{} is {}", what, count);
    }

    // Moves the lines out, so this is the last call on the object.
    std::vector<std::string> Take() { return std::move(m_Lines); }

private:
    std::vector<std::string> m_Lines;
};

void CheckHero(const HeroInfo& hero, Faults& faults) {
    const std::string_view job = Engine::EnumName(hero.m_JobT);
    // A level ahead of its experience is a fault as much as one behind it.
    const int earned = CommonHelper::LevelOfExperience(hero.m_Exp);
    if (hero.m_Lv != earned)
        faults.Add("{} is at level {}, though its experience of {} earns level {}", job, hero.m_Lv, hero.m_Exp, earned);
    faults.CountAtLeastZero(fmt::format("The upgrades left of {}", job), hero.m_UpgradesLeft);
    for (const auto& [skill, count] : hero.m_SkillUpgrades)
        faults.CountAtLeastZero(fmt::format("The upgrades of skill {} of {}", skill, job), count);

    const int stages = FileManager::GetNumStageData();
    if (std::ssize(hero.m_StageClearInfoList) != stages)
        faults.Add("{} has {} clear records for {} stages", job, hero.m_StageClearInfoList.size(), stages);
    int highest = -1;
    for (int place = 0; place < std::ssize(hero.m_StageClearInfoList); ++place) {
        const StageClearInfo& stage = hero.m_StageClearInfoList[place];
        if (stage.m_ID != place)
            faults.Add("The clear record {} of {} is that of stage {}", place, job, stage.m_ID);
        // The last cleared record in the list wins, which is the highest id only while the ids
        // match their places. With stages 0 and 2 cleared it is 2; the gap at 1 is no fault here.
        if (stage.IsCleared())
            highest = stage.m_ID;
    }
    if (hero.m_ClearStageID != highest)
        faults.Add("{} has cleared up to stage {}, but its clears end at stage {}", job, hero.m_ClearStageID, highest);
}

} // namespace

std::vector<std::string> FindSavesFaults(const SavesQB& saves) {
    Faults faults;
    // The first entry spells out std::pair so that the type of the list can be deduced; the others
    // follow it.
    for (const auto& [what, count] : {std::pair{"Gold", saves.Gold},
                                      {"Ruby", saves.Ruby},
                                      {"FSPoint", saves.FSPoint},
                                      {"RewardStreak", saves.RewardStreak},
                                      {"SpinsCount", saves.SpinsCount}})
        faults.CountAtLeastZero(what, count);

    const std::vector<HeroInfo> none;
    // A save without a hero list is treated as one with an empty list, so each playable job is
    // reported with 0 records.
    const std::vector<HeroInfo>& heroes = saves.HeroesInfo ? *saves.HeroesInfo : none;
    for (const JobType job : PlayableJobs)
        if (const auto records = std::ranges::count(heroes, job, &HeroInfo::m_JobT); records != 1)
            faults.Add("{} has {} hero records", Engine::EnumName(job), records);
    for (const HeroInfo& hero : heroes)
        CheckHero(hero, faults);
    const auto hasRecord = [&heroes](JobType job) { return std::ranges::count(heroes, job, &HeroInfo::m_JobT) > 0; };
    for (const auto& [job, bought] : saves.BoughtJobs)
        if (bought && !hasRecord(job))
            faults.Add("{} is bought but has no hero record", Engine::EnumName(job));
    if (!hasRecord(saves.ActiveJob))
        faults.Add("The active job {} has no hero record", Engine::EnumName(saves.ActiveJob));

    for (const SlotStateSave& slot : saves.SavedInventorySlots.value_or(std::vector<SlotStateSave>())) {
        if (!PossibleItems::Get(slot.ItemDataIndex))
            faults.Add("An inventory slot holds item {}, which does not exist", slot.ItemDataIndex);
        faults.CountAtLeastZero(fmt::format("The count of item {}", slot.ItemDataIndex), slot.Count);
    }
    return faults.Take();
}

bool CheckStoredSaves() {
    std::vector<std::string> faults;
    // Reads the stored text rather than the record in ServerData, which Init repairs in place.
    // FromJson is given the same list for its faults, so a record that parses can still fail the
    // check.
    const std::optional<SavesQB> saves =
        SavesQB::FromJson(Engine::Preferences::GetString(ServerData::_saveKey), &faults);
    if (saves)
        std::ranges::move(FindSavesFaults(*saves), std::back_inserter(faults));
    else
        faults.push_back("It is no record");
    for (const std::string& fault : faults)
        Log::Error("The saved game breaks a rule: {}", fault);
    return faults.empty();
}

} // namespace Quoril
