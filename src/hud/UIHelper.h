/// How game logic reaches the interface without knowing its objects.
#pragma once

namespace Quoril {

class BaseMonster;

class UIHelper {
public:
    /// Aims the boss bar at a boss. Other monsters get nothing.
    static void AddMonStatusUI(BaseMonster& baseMon);
    static void ShowDeadUI();
};

} // namespace Quoril
