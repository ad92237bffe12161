/// Passes a tap on its Rect to the building that is seen there.
#pragma once

#include "core/Common.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Pointer.h"

namespace Quoril {

class RaycastTriggerActivator : public Engine::Component, public Engine::PressHandler {
public:
    static void Describe(Engine::Type<RaycastTriggerActivator>& type);

    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    Engine::LayerMask _layerMask = Engine::LayerMask::All();
    float _maxDistance = 100;
};

} // namespace Quoril
