/*
 * Searches a hero's saved skill and stage lists in order and returns pointers into them, or a
 * count.
 */
#include "core/profile/HeroInfo.h"

#include <algorithm>

namespace Quoril {

SkillInfo* HeroInfo::GetSkillInfo(int skillID) {
    const auto found = std::ranges::find(m_SkillInfoList, skillID, &SkillInfo::m_Id);
    return found == m_SkillInfoList.end() ? nullptr : &*found;
}

int HeroInfo::GetClearedStagesCount(int chapter) const {
    const auto counts = [chapter](const StageClearInfo& stage) {
        return stage.ChapterId == chapter && stage.m_bNClear;
    };
    return static_cast<int>(std::ranges::count_if(m_StageClearInfoList, counts));
}

StageClearInfo* HeroInfo::GetStageClearInfo(int chapter, int index) {
    // The index drops only on stages of the chapter: with index 1, the first match is passed over
    // and the second returned.
    for (StageClearInfo& stage : m_StageClearInfoList)
        if (stage.ChapterId == chapter && index-- == 0)
            return &stage;
    return nullptr;
}

} // namespace Quoril
