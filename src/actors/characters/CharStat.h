/// A character's stored numbers, before options, buffs and debuffs change them.
#pragma once

#include "core/EnumDefine.h"

#include <algorithm>
#include <array>

namespace Quoril {

struct CharStat {
    std::array<float, Index(BaseStatT::MAX)> BaseValues{};
    std::array<int, Index(GrowthT::Max)> GrowthValues{};
    std::array<float, Index(OptT::Max)> OptValues{};
};

/// Damage and hit points count in whole points, cut toward zero.
inline int WholePoints(float points) {
    constexpr float Limit = 2e9f;
    return static_cast<int>(std::clamp(points, -Limit, Limit));
}

} // namespace Quoril
