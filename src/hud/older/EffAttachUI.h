/// Particles and clips that decorate a widget. They hide when their life time is over or, without one, when they end.
#pragma once

#include "actors/effects/ParticleGroup.h"

namespace Engine {
class ClipPlayer;
} // namespace Engine

namespace Quoril {

class EffAttachUI : public Engine::Component {
public:
    static void Describe(Engine::Type<EffAttachUI>& type);

    void Play();
    void Stop();
    void SetEffScale(float scale) { m_PSystems.SetScale(scale); }

    void OnCreate() override;
    void OnUpdate(float delta) override;
    void OnLateUpdate(float delta) override;

private:
    bool IsPlaying() const;

    ParticleGroup m_PSystems;
    std::vector<Ref<Engine::ClipPlayer>> m_Animations;
    float m_EffScale = 1;
    float m_LifeTimeMax = 0;
    bool m_IsBillboard = false;
    /// It is drawn over the whole scene.
    bool m_IsMaxLayer = true;
    float m_LifeTimer = 0;
};

/// Tells the player that a button is ready again: plays its decoration, if it has one, and the chime.
void AnnounceReady(Node* decoration);

} // namespace Quoril
