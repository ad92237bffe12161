/// Passes a trigger chain on to calls of any kind, such as lighting a portal.
#pragma once

#include "scenes/triggers/BaseTrigger.h"

namespace Quoril {

class RelayTrig : public BaseTrigger {
public:
    static void Describe(Engine::Type<RelayTrig>& type);

    void OnAction() override { Fired.Raise(); }
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Event<> Fired;

private:
    /// It also fires when the player's hero touches its collider. That needs no zone, so it works in the open world.
    bool m_bOnTouch = false;
};

} // namespace Quoril
