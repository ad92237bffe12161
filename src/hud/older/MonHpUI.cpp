/*
 * Finds the bar and the monster's mark once, at the start, then moves the bar to the mark's
 * projected place in each late update.
 */
#include "hud/older/MonHpUI.h"

#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"

namespace Quoril {

void MonHpUI::Describe(Engine::Type<MonHpUI>& type) { type.Field("m_mobTransform", &MonHpUI::m_mobTransform); }

void MonHpUI::OnStart() {
    m_mobHp = GetNode().FindChild("MobHp");
    m_DummyNode = m_mobTransform ? m_mobTransform->FindChild("DummyNode") : nullptr;
}

void MonHpUI::OnLateUpdate(float) {
    // Taken off in world units before the projection, so a perspective camera shrinks the gap with
    // distance.
    constexpr Vec3 Drop{0, 0.6f, 0};
    if (const Engine::Camera* camera = Engine::Camera::Main(); camera && m_DummyNode && m_mobHp)
        m_mobHp->SetPosition(Engine::Canvas::ScreenToWorld(camera->WorldToScreen(m_DummyNode->Position() - Drop)));
}

} // namespace Quoril
