/// The hit points of the player's hero, whose maximum grows with its level.
#pragma once

#include "hud/bars/HealthBar.h"

namespace Quoril {

class HeroHealthBar : public HealthBar {
public:
    void OnCreate() override;
};

} // namespace Quoril
