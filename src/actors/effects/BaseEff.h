/// A pooled visual effect. It goes back to its pool when its life time is over or, without one, when it has played out.
#pragma once

#include "actors/effects/ParticleGroup.h"
#include "actors/effects/TintedParts.h"
#include "actors/objects/BaseActor.h"

namespace Engine {
class ClipPlayer;
} // namespace Engine

namespace Quoril {

class BaseEff : public BaseActor {
public:
    static void Describe(Engine::Type<BaseEff>& type);

    void Init(int uid) override;
    void Enable(Vec3 pos) override;
    void Disable() override;
    void UpdateObj(float delta) override;
    void OnLateUpdate(float delta) override;

    /// 0 or less: until nothing in the effect plays any more.
    void SetLifeTimeMax(float timeMax) { m_LifeTimeMax = timeMax; }
    void SetEffScale(float scale) { m_PSystems.SetScale(scale); }
    void ReStart() { m_PSystems.Play(); }
    void Pause() { m_PSystems.Stop(); }
    /// Tints the effect for this showing, as a boss tints its skills in its own colours; each showing starts white.
    void SetTint(Color tint) const { m_Tinted.SetTint(tint); }

    /// The family of pools that the effect was issued from.
    EffT GetEffT() const { return m_EffT; }
    void SetEffT(EffT effT) { m_EffT = effT; }

protected:
    /// Returns the effect to its pool once it is over.
    virtual void CheckDisable(float delta);
    bool IsPlaying() const;

    EffT m_EffT = EffT::PublicEffect;
    float m_LifeTimer = 0;
    float m_LifeTimeMax = 0;

private:
    /// The effect plays until its owner stops it.
    bool m_bDontPayback = false;
    bool m_IsBillboard = false;
    float m_EffScale = 1;
    ParticleGroup m_PSystems;
    /// Parts that no tint reaches, such as a warning's red.
    std::vector<Ref<Node>> m_KeepColor;
    TintedParts m_Tinted;
    std::vector<Ref<Engine::Animator>> m_animators;
    std::vector<Ref<Engine::ClipPlayer>> m_Animations;
};

} // namespace Quoril
