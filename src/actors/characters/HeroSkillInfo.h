/// How far a hero has learned one entry of its skill tree, and what that level gives.
#pragma once

#include "core/EnumDefine.h"

namespace Quoril {

struct HeroSkillInfo {
    /// 0 while the skill is not learned.
    int level = 0;
    int skillTreeId = -1;
    int skillBaseId = 0;
    /// What the level adds to the option `optT`.
    float upPercent = 0;
    SkillID skillEnumID = SkillID::None;
    SkillType skillT = SkillType::None;
    OptT optT = OptT::Min;
};

} // namespace Quoril
