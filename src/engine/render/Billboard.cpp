/*
 * Gives the node the main camera's rotation in the late update, or when upright only its heading;
 * without a main camera nothing changes.
 */
#include "engine/render/Billboard.h"

#include "engine/render/Camera.h"
#include "engine/scene/Type.h"

namespace Engine {

void Billboard::Describe(Type<Billboard>& type) { type.Field("upright", &Billboard::m_Upright); }

void Billboard::OnLateUpdate(float /*delta*/) {
    if (const Camera* camera = Camera::Main()) {
        const Node& eye = camera->GetNode();
        GetNode().SetRotation(m_Upright ? LookRotation(Flat(eye.Forward())) : eye.Rotation());
    }
}

} // namespace Engine
