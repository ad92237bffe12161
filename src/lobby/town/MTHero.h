/// The player's avatar in the town. It idles, walks and runs, and never fights.
#pragma once

#include "actors/characters/BaseCharacter.h"

namespace Engine {
class AnimatorController;
class CharacterController;
class ParticleSystem;
} // namespace Engine

namespace Quoril {

class MTHero : public BaseCharacter {
public:
    struct eState : BaseCharacter::eState {
        static constexpr int Idle_MT = 300, Move_MT = 301;
    };

    static void Describe(Engine::Type<MTHero>& type);

    void Init(int uid) override;
    void Enable(Vec3 pos) override;

    int GetMTHeroState() const { return m_CurState; }
    /// The point above its head at which a zone shows its progress.
    Node* GetTextPoint() const { return m_TextPoint; }

private:
    void OnMsg_TownIdle(const Idle_MsgData& data);
    void OnMsg_TownMove(const Move_MsgData& data);

    void Idle_MT_Enter();
    void Idle_MT_Update();
    void Idle_MT_Exit() { m_IdleStartTime.reset(); }
    void Move_MT_Enter();
    void Move_MT_Update();
    void Move_MT_Exit() { SetPose(StandingPose); }

    bool IsAskedToRun() const;

    Asset<Engine::AnimatorController> rac;
    Ref<Node> m_DustObj;
    Ref<Engine::ParticleSystem> m_DustEff;
    /// Units a second at full tilt of the stick.
    float m_walkSpeed = 3;
    float m_RunSpeed = 6;
    Ref<Node> m_TextPoint;
    Ref<Engine::CharacterController> m_CharaController;
    /// In game time; it starts over with each fidget.
    std::optional<double> m_IdleStartTime;
};

/// Takes an avatar's rigid body, if it has one, out of the way of its character controller.
class RigidbodyDisabler : public Engine::Component {
public:
    static void Describe(Engine::Type<RigidbodyDisabler>& type);

    void DisablePhysics(MTHero& hero);
};

} // namespace Quoril
