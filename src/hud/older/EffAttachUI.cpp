/*
 * Gathers the particle systems and clip players below its node on creation, then plays and stops
 * them together. Play restarts the life timer, and OnUpdate stops the effect and deactivates the
 * node at the end. The node therefore has to be activated again before a replay, as AnnounceReady
 * does.
 */
#include "hud/older/EffAttachUI.h"

#include "actors/sound/SoundManager.h"
#include "core/defines/SoundDefine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/assets/Material.h"
#include "engine/scene/Type.h"

namespace Quoril {

void EffAttachUI::Describe(Engine::Type<EffAttachUI>& type) {
    type.Field("m_EffScale", &EffAttachUI::m_EffScale);
    type.Field("m_LifeTimeMax", &EffAttachUI::m_LifeTimeMax);
    type.Field("m_IsBillboard", &EffAttachUI::m_IsBillboard);
    type.Field("m_IsMaxLayer", &EffAttachUI::m_IsMaxLayer);
    type.Method("Play", &EffAttachUI::Play);
    type.Method("Stop", &EffAttachUI::Stop);
}

void EffAttachUI::OnCreate() {
    constexpr int TopQueue = 1000001;
    m_PSystems.Collect(GetNode());
    for (Engine::ClipPlayer* player : GetNode().GetAllBelow<Engine::ClipPlayer>())
        m_Animations.push_back(player);
    if (m_IsMaxLayer)
        for (Engine::Renderer* renderer : GetNode().GetAllBelow<Engine::Renderer>())
            for (const auto& material : renderer->OwnMaterials())
                material->SetQueue(TopQueue);
}

void EffAttachUI::Play() {
    SetEffScale(m_EffScale);
    m_PSystems.Play();
    for (Engine::ClipPlayer* player : m_Animations)
        player->Play();
    m_LifeTimer = 0;
}

void EffAttachUI::Stop() {
    m_PSystems.Stop();
    m_PSystems.Clear();
    for (Engine::ClipPlayer* player : m_Animations)
        player->Stop();
}

bool EffAttachUI::IsPlaying() const {
    return m_PSystems.IsAlive() ||
           std::ranges::any_of(m_Animations, [](const auto& player) { return player->IsPlaying(); });
}

void EffAttachUI::OnUpdate(float delta) {
    m_LifeTimer += delta;
    // With a life time of 2 the effect is cut in the first frame in which the timer reaches 2,
    // even if a clip still runs. With 0 the timer is ignored and IsPlaying decides.
    if (m_LifeTimeMax > 0 ? m_LifeTimer < m_LifeTimeMax : IsPlaying())
        return;
    Stop();
    GetNode().SetActive(false);
}

void EffAttachUI::OnLateUpdate(float) {
    // Sharing the camera's rotation keeps the effect parallel to the screen. Without a main camera
    // it keeps the rotation it has.
    if (const Engine::Camera* camera = m_IsBillboard ? Engine::Camera::Main() : nullptr)
        GetNode().SetRotation(camera->GetNode().Rotation());
}

void AnnounceReady(Node* decoration) {
    if (decoration) {
        decoration->SetActive(true);
        // Called by name, so the decoration needs a registered "Play" method, such as the one in
        // EffAttachUI::Describe.
        decoration->Call("Play");
    }
    SoundManager::PlaySnd(Sound::Alarm2);
}

} // namespace Quoril
