/*
 * The collider's enabled state doubles as the zone's active state. TryActivate asks the subclass
 * for permission and then switches on particles, title and collider; Deactivate switches them off.
 * The trigger callbacks raise Entered and Exited and keep m_Occupied, from which Deactivate knows
 * whether an exit is still owed.
 */
#include "lobby/town/zones/Zone.h"

#include "engine/base/Failure.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Type.h"

namespace Quoril {

void Zone::Describe(Engine::Type<Zone>& type) {
    type.Field("_particleSystem", &Zone::_particleSystem);
    type.Field("_title", &Zone::_title);
    type.Event("Entered", &Zone::Entered);
    type.Event("Exited", &Zone::Exited);
}

void Zone::OnLoaded() {
    _collider = GetNode().Get<Engine::Collider>();
    // Checked once here, because activating and deactivating use the collider without a test.
    if (!_collider)
        throw Engine::Failure("a zone needs a collider");
}

bool Zone::TryActivate() {
    // Permission is asked before the active test, so an active zone that has lost it returns false
    // but stays switched on until Deactivate.
    if (!CanActivate())
        return false;
    if (_collider->IsEnabled())
        return true;
    if (_particleSystem)
        _particleSystem->Play();
    if (_title)
        _title->SetActive(true);
    _collider->SetEnabled(true);
    return true;
}

void Zone::Deactivate() {
    if (_particleSystem)
        _particleSystem->Stop();
    if (_title)
        _title->SetActive(false);
    // An empty zone raises no Exited here. The flag is cleared as it is read, so a second call
    // does not repeat the exit.
    _collider->SetEnabled(false);
    // A collider that is switched off reports no exit, and the bar of a visitor would go on filling.
    if (std::exchange(m_Occupied, false))
        Exited.Raise();
}

void Zone::OnTriggerEnter(Engine::Collider&) {
    m_Occupied = true;
    Entered.Raise();
}

void Zone::OnTriggerExit(Engine::Collider&) {
    m_Occupied = false;
    Exited.Raise();
}

void ZonesActivator::Describe(Engine::Type<ZonesActivator>& type) {
    type.Field("_zones", &ZonesActivator::_zones);
    type.Event("Activated", &ZonesActivator::Activated);
    type.Method("ActivateAll", &ZonesActivator::ActivateAll);
    type.Method("DeactivateAll", &ZonesActivator::DeactivateAll);
}

void ZonesActivator::ActivateAll() {
    // The result is not used: a zone that refuses is passed over, and Activated is raised all the
    // same.
    for (const auto& zone : _zones)
        zone->TryActivate();
    Activated.Raise();
}

void ZonesActivator::DeactivateAll() {
    for (const auto& zone : _zones)
        zone->Deactivate();
}

} // namespace Quoril
