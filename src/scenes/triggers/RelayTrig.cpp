/*
 * Raises the trigger's event when it is fired and, if touch is enabled, also when the player's own
 * hero enters its collider.
 */
#include "scenes/triggers/RelayTrig.h"

#include "actors/rules/PlayerHelper.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"

namespace Quoril {

void RelayTrig::Describe(Engine::Type<RelayTrig>& type) {
    type.Field("onTouch", &RelayTrig::m_bOnTouch);
    type.Event("Fired", &RelayTrig::Fired);
}

void RelayTrig::OnTriggerEnter(Engine::Collider& other) {
    if (m_bOnTouch && PlayerHelper::IsMyHero(other.GetNode()))
        OnAction();
}

} // namespace Quoril
