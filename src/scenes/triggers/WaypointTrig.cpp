/*
 * Marks the waypoint as passed when the player's own hero enters its collider, then tells that
 * hero's AI controller, if there is one.
 */
#include "scenes/triggers/WaypointTrig.h"

#include "actors/rules/PlayerHelper.h"
#include "combatants/heroes/HeroAICtrl.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"

namespace Quoril {

void WaypointTrig::Describe(Engine::Type<WaypointTrig>& type) { type.Field("m_Index", &WaypointTrig::m_Index); }

void WaypointTrig::OnTriggerEnter(Engine::Collider& other) {
    if (!PlayerHelper::IsMyHero(other.GetNode()))
        return;
    // Set before the controller is told, so that it already finds this waypoint passed.
    m_bPassed = true;
    if (HeroAICtrl* ai = PlayerHelper::GetMyHeroAiCtrl())
        ai->OnEnterWaypoint(this);
}

} // namespace Quoril
