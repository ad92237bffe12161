/*
 * Ties a zone to a subclass's way of asking: entering starts the question, its callback raises
 * Ensured, and leaving withdraws it. The subscriptions last while the component is enabled.
 */
#include "lobby/town/zones/ZoneEnsurance.h"

#include "engine/scene/Type.h"
#include "lobby/town/zones/Zone.h"

namespace Quoril {

void ZoneEnsurance::Describe(Engine::Type<ZoneEnsurance>& type) {
    type.Field("_connectedZone", &ZoneEnsurance::_connectedZone);
    type.Event("Ensured", &ZoneEnsurance::Ensured);
}

void ZoneEnsurance::OnEnable() {
    _connectedZone->Entered.Subscribe(this, [this] { GetUserEnsurance([this] { Ensured.Raise(); }); });
    _connectedZone->Exited.Subscribe(this, &ZoneEnsurance::HideAll);
}

void ZoneEnsurance::OnDisable() {
    // The zone may be gone before this component is disabled.
    if (!_connectedZone)
        return;
    _connectedZone->Entered.Unsubscribe(this);
    _connectedZone->Exited.Unsubscribe(this);
}

} // namespace Quoril
