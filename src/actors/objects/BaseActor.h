/// A battle object that behaves: it has a state machine, a facing, an animated model and controllers that drive it.
#pragma once

#include "actors/objects/BaseObject.h"
#include "actors/objects/StateFunc.h"

namespace Engine {
class Animator;
class Material;
class Renderer;
class RigidBody;
} // namespace Engine

namespace Quoril {

class BaseAICtrl;
class BaseCtrl;

class BaseActor : public BaseObject {
public:
    /// How long an actor takes to face the target of a command.
    static constexpr float TurnTime = 0.2f;

    static void Describe(Engine::Type<BaseActor>& type);

    void Init(int uid) override;
    /// Leaves the actor in state 0, without running any handler.
    void Enable(Vec3 pos) override;
    void UpdateObj(float delta) override;

    /// Makes `state` current, runs the old state's exit and the new one's enter, and then restarts the state timer.
    void ChangeState(int state, const StateParam& param = {});
    int GetCurState() const { return m_CurState; }
    bool IsInState(std::initializer_list<int> states) const { return std::ranges::count(states, m_CurState) > 0; }
    int GetPrevState() const { return m_PrevState; }

    /// Faces `dir` at once, which ends any turn. A zero vector changes nothing.
    void Look(Vec3 dir);
    /// Turns the body over `duration`. The direction becomes the whole way to the target at once, at its full length.
    void Turn(Vec3 targetPos, float duration);
    /// The same toward a heading in degrees.
    void Turn(float angle, float duration);
    Vec3 GetDirection() const { return m_Direction; }

    /// Does nothing on an actor without a rigid body.
    void SetVelocity(Vec3 velocity);
    Vec3 GetVelocity() const;

    /// Each sets the animator's speed, and then fires a trigger or sets a parameter.
    void PlayAnim(std::string_view trigger, float speed = 1);
    void PlayAnim(std::string_view condition, float speed, int value);
    void PlayAnim(std::string_view condition, float speed, float value);
    /// For a model that plays plain clips instead of having an animator.
    void ChangeAnimSpeed(std::string_view aniName, float speed);
    /// Makes such a clip call `funcName` with the actor's uid.
    void RegisterAnimEvent(std::string_view aniName, std::string_view funcName, float time);
    Node* GetModel() const { return m_FBX; }
    Engine::Animator* GetAnimator() const { return animator; }

    void SetCtrl(BaseCtrl* ctrl);
    BaseCtrl* GetCtrl() const { return m_Ctrl; }
    void SetAiCtrl(BaseAICtrl* ctrl);
    BaseAICtrl* GetAiCtrl() const { return m_AiCtrl; }
    /// The actor has a controller, and it is awake.
    bool IsCtrlAwake() const;

    /// The controller as a `Ctrl` while it is awake, else null: `if (auto* ctrl = AwakeCtrl<WarriorCtrl>())`.
    template <class Ctrl>
    Ctrl* AwakeCtrl() const {
        return IsCtrlAwake() ? dynamic_cast<Ctrl*>(GetCtrl()) : nullptr;
    }

    /// Flashes the actor white for `time` seconds.
    void ShineEff(float time);
    void RefreshShineEff(Color color);
    void RefreshShineEff(float shineValue);
    /// Collects anew what the flash tints.
    void RefreshMaterialInfo();

protected:
    /// `RegistState(eState::Dash, &Warrior::Dash_Enter, &Warrior::Dash_Update)`; any handler may be null.
    void RegistState(int state, StateFunc::EnterFunc enter, StateFunc::UpdateFunc update = {},
                     StateFunc::ExitFunc exit = {});

    /// Advances the state timer and tells whether it has reached `limit`.
    bool TickStateTimer(float delta, float limit) { return (m_StateTimer += delta) >= limit; }

public:
    /// True once for each further multiple of `interval` that the state timer has reached in the present state, and
    /// once more at its start when `atOnce`. Pulses that run on the state's own clock end with the state, however the
    /// frames fall. An interval of 0 or less pulses in every call.
    bool TakeStatePulse(float interval, bool atOnce = false);

protected:
    int m_CurState = 0;
    int m_PrevState = 0;
    /// Advanced by the update handlers of the states that are timed.
    float m_StateTimer = 0;
    /// Those taken by TakeStatePulse in the present state.
    int m_StatePulses = 0;
    Vec3 m_Direction = Engine::Axis::Forward;
    /// The model, which carries the animator and relays its events.
    Ref<Node> m_FBX;
    Ref<Engine::Animator> animator;
    Ref<Engine::RigidBody> m_Rigidbody;
    Ref<BaseCtrl> m_Ctrl;
    Ref<BaseAICtrl> m_AiCtrl;

private:
    struct Turning {
        Quat from, to;
        float duration;
        float time = 0;
    };

    void StartTurn(Quat to, float duration);
    void UpdateTurn(float delta);
    void UpdateShineEff(float delta);
    void StopShineEff();
    void ForEachMaterial(const std::function<void(Engine::Material&)>& visit);

    StateTable m_StateFunc;
    std::optional<Turning> m_Turning;
    std::vector<Ref<Engine::Renderer>> m_Renderers;
    bool m_bUpdateShineEff = false;
    float m_ShineTimer = 0;
    float m_ShineTimeMax = 0;
};

} // namespace Quoril
