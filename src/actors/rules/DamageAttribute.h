/// The four attributes that a hit can carry, each with the options that govern it.
#pragma once

#include "core/EnumDefine.h"

namespace Quoril {

struct DamageAttribute {
    DmgAttT type;
    /// The attacker's chance to deal the attribute's damage, and what the target takes off that chance.
    OptT chance, resistance;
    /// What the attacker adds to that damage, and what the target takes off it.
    OptT up, down;
};

/// In order of precedence: a character with a chance in several deals the first.
inline constexpr std::array<DamageAttribute, 4> DamageAttributes{{
    {DmgAttT::PS, OptT::PDR, OptT::PDRR, OptT::PD_UPR, OptT::PD_DOWNR},
    {DmgAttT::IC, OptT::IDR, OptT::IDRR, OptT::ID_UPR, OptT::ID_DOWNR},
    {DmgAttT::FR, OptT::FDR, OptT::FDRR, OptT::FD_UPR, OptT::FD_DOWNR},
    {DmgAttT::TD, OptT::TDR, OptT::TDRR, OptT::TD_UPR, OptT::TD_DOWNR},
}};

} // namespace Quoril
