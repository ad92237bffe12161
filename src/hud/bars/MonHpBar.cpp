/*
 * Shows a monster's hit points with two scene nodes, a gauge in front of its back. SetInfo binds
 * the monster and hides both, and RefreshHpGauge shows them again with the gauge scaled to the
 * share that is left. In each late update the bar takes over the main camera's rotation, so that
 * it stays flat to the screen.
 */
#include "hud/bars/MonHpBar.h"

#include "actors/characters/BaseMonster.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/assets/Material.h"
#include "engine/scene/Type.h"

namespace Quoril {
namespace {

/// After everything else in the scene.
constexpr int BackQueue = 1000000;
constexpr float GaugeHalfWidth = 0.31f;

void Prepare(Node* part, int queue) {
    if (!part)
        return;
    if (auto* renderer = part->Get<Engine::Renderer>(); renderer && renderer->MaterialCount() > 0)
        renderer->OwnMaterial()->SetQueue(queue);
    part->SetActive(false);
}

} // namespace

void MonHpBar::Describe(Engine::Type<MonHpBar>& type) {
    type.Field("m_HpGauge", &MonHpBar::m_HpGauge);
    type.Field("m_HpGaugeBack", &MonHpBar::m_HpGaugeBack);
}

void MonHpBar::SetInfo(Node& mon) {
    m_Owner = mon.Get<BaseMonster>();
    if (!m_Owner)
        Log::Error("Not Found Owner Monster");
    Prepare(m_HpGaugeBack, BackQueue);
    // One step later than the back, so that the gauge is drawn over it.
    Prepare(m_HpGauge, BackQueue + 1);
}

void MonHpBar::RefreshHpGauge() {
    if (!m_Owner || !m_HpGauge || !m_HpGaugeBack)
        return;
    m_HpGaugeBack->SetActive(true);
    m_HpGauge->SetActive(true);

    const float maxHp = m_Owner->GetStatusBase(BaseStatT::MHP);
    // Hit points below 0 count as 0, and a maximum of 0 gives an empty gauge instead of a division
    // by zero.
    const float ratio = maxHp > 0 ? std::max(m_Owner->GetStatusBase(BaseStatT::HP), 0.0f) / maxHp : 0;
    const Vec3 scale = m_HpGauge->LocalScale(), position = m_HpGauge->LocalPosition();
    m_HpGauge->SetLocalScale({ratio, scale.y, scale.z});
    // Scaling shrinks the gauge about its centre, so it moves left by half of the lost width to
    // hold its left end. At a ratio of 0.5 the centre lies at -0.155 and the left end still at
    // -0.31.
    m_HpGauge->SetLocalPosition({(ratio - 1) * GaugeHalfWidth, position.y, position.z});
}

void MonHpBar::OnLateUpdate(float) {
    if (const Engine::Camera* camera = Engine::Camera::Main())
        GetNode().SetRotation(camera->GetNode().Rotation());
}

} // namespace Quoril
