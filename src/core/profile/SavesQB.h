/// All of the player's progress. Its JSON text is a file format: the members' names and order must stay.
#pragma once

#include "core/profile/HeroInfo.h"

#include <optional>
#include <string>

namespace Quoril {

struct SlotStateSave {
    /// The item's index in PossibleItems.
    int ItemDataIndex = 0;
    int Count = 0;

    bool operator==(const SlotStateSave&) const = default;
};

struct SavesQB {
    int idSave = 0;
    bool isFirstSession = true;
    std::string language = "ru";
    bool promptDone = false;
    std::optional<std::vector<HeroInfo>> HeroesInfo;
    int Gold = 0;
    int Ruby = 0;
    int FSPoint = 0;
    JobType ActiveJob = JobType::WARRIOR;
    std::optional<std::vector<SlotStateSave>> SavedInventorySlots;
    std::map<JobType, bool> BoughtJobs;
    int RewardStreak = 0;
    std::optional<std::string> RewardLastClaimTime;
    int SpinsCount = 3;
    std::vector<int> OpenedBoxes;
    /// By scene name.
    std::map<std::string, bool> ShowedTips;

    std::string ToJson() const;
    /// None for a text that is no JSON object, or that nests too deep. A member of the wrong form keeps its default,
    /// and a number beyond its member's range is held at the nearest end. Each such repair is a warning, or a line of
    /// `repairs` if given.
    static std::optional<SavesQB> FromJson(std::string_view text, std::vector<std::string>* repairs = nullptr);
    bool operator==(const SavesQB&) const = default;
};

} // namespace Quoril
