/// The large bar that shows a boss's name and hit points.
#pragma once

#include "core/Common.h"

namespace Quoril {

class BaseMonster;

class BossHealthBar : public Engine::Component {
public:
    void SetTarget(BaseMonster& target);
};

} // namespace Quoril
