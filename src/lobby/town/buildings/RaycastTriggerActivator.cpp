/*
 * Turns a tap into a ray from the main camera and starts the transition of the building that the
 * ray hits.
 */
#include "lobby/town/buildings/RaycastTriggerActivator.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "lobby/town/buildings/BuildingTrigger.h"
#include "lobby/town/cameras/CameraRotator.h"

namespace Quoril {

void RaycastTriggerActivator::Describe(Engine::Type<RaycastTriggerActivator>& type) {
    type.Field("_layerMask", &RaycastTriggerActivator::_layerMask);
    type.Field("_maxDistance", &RaycastTriggerActivator::_maxDistance);
}

void RaycastTriggerActivator::OnPointerClick(const Engine::PointerEvent& event) {
    const Engine::Camera* camera = Engine::Camera::Main();
    // The flag is still set if the camera was turned or zoomed since the rotator's last update, so
    // a click that ends such a drag opens nothing.
    if (CameraRotator::IsRotating || !camera)
        return;
    const auto hit = Engine::Physics::Raycast(camera->ScreenPointToRay(event.position), _maxDistance, _layerMask);
    // A miss, or a collider whose own node has no BuildingTrigger, gives null and the tap is
    // dropped.
    if (BuildingTrigger* building = hit ? hit->collider->GetNode().Get<BuildingTrigger>() : nullptr)
        building->StartTransition();
}

} // namespace Quoril
