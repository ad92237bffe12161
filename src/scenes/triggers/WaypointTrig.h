/// A mark on the zone's route, which the guide arrow points to.
#pragma once

#include "scenes/triggers/BaseTrigger.h"

namespace Quoril {

class WaypointTrig : public BaseTrigger {
public:
    static void Describe(Engine::Type<WaypointTrig>& type);

    /// Its place along the route.
    int GetIndex() const { return m_Index; }
    Vec3 Position() const { return GetNode().Position(); }
    /// The player's hero has touched it.
    bool Passed() const { return m_bPassed; }

    void OnTriggerEnter(Engine::Collider& other) override;

private:
    int m_Index = 0;
    bool m_bPassed = false;
};

} // namespace Quoril
