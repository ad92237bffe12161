/// The rows of text_script_tbl that the code shows. The jobs' and the difficulties' are listed in EnumDefine.
#pragma once

#include "engine/base/EnumName.h"

namespace Quoril::TextId {

enum Id : int {
    ZoneClear = 69,
    NoSkillNow = 96,
    NoMana = 97,
    AccountRefused = 257,
    RushCooling = 302,
    MonsterUp = 354,
    StatusChecking = 359,
    StatusLogin = 361,
    StatusStages = 362,
    StatusEntering = 367,
    StatusTutorial = 368,
    StatusNews = 369,
    StatusPlatform = 416,
    StatusMaintenance = 427,
    NoRushNow = 439,
    GiveUp = 481,
    UpdateNeeded = 483,
    ServerError = 485,
};

} // namespace Quoril::TextId

/// High enough for the highest row above, so that the rows can be listed from the enum itself.
template <>
inline constexpr int Engine::EnumLimit<Quoril::TextId::Id> = 500;
