/*
 * Drives an actor frame by frame: UpdateObj advances the flash, then a running turn, then the
 * current state's update handler. States are registered as enter, update and exit handlers after
 * Init, which clears them, and switched through ChangeState. Look and Turn share m_Direction and
 * m_Turning, while the flash works on the materials gathered by RefreshMaterialInfo. A missing
 * model, animator or rigid body turns the related calls into no-ops or a logged error.
 */
#include "actors/objects/BaseActor.h"

#include "actors/controllers/BaseAICtrl.h"
#include "actors/controllers/BaseCtrl.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/assets/Material.h"
#include "engine/scene/Type.h"

namespace Quoril {
namespace {

// Keeps a zero vector, which names no heading, away from LookRotation.
bool HasDirection(Vec3 v) { return Engine::Normalized(v) != Vec3(0); }

Engine::ClipPlayer* ClipPlayerOf(Node* model) { return model ? model->Get<Engine::ClipPlayer>() : nullptr; }

} // namespace

void BaseActor::Describe(Engine::Type<BaseActor>& type) {
    type.Field("m_FBX", &BaseActor::m_FBX);
    type.Method("Look", &BaseActor::Look);
}

void BaseActor::Init(int uid) {
    BaseObject::Init(uid);
    m_StateFunc.Clear();
    RefreshMaterialInfo();
    m_Rigidbody = GetNode().Get<Engine::RigidBody>();
    if (m_FBX)
        animator = m_FBX->Get<Engine::Animator>();
}

void BaseActor::Enable(Vec3 pos) {
    BaseObject::Enable(pos);
    // Ends a flash left over from earlier use, or the materials would keep its colour.
    if (m_bUpdateShineEff)
        StopShineEff();
    m_Turning.reset();
    // Set directly and not through ChangeState, so no exit or enter handler runs here.
    m_PrevState = m_CurState = 0;
    m_Direction = Engine::Axis::Forward;
    m_StateTimer = 0;
    m_StatePulses = 0;
}

void BaseActor::UpdateObj(float delta) {
    if (m_bUpdateShineEff)
        UpdateShineEff(delta);
    if (m_Turning)
        UpdateTurn(delta);
    if (const StateFunc* state = m_StateFunc.Find(m_CurState))
        state->updateFunc(*this, delta);
}

void BaseActor::RegistState(int state, StateFunc::EnterFunc enter, StateFunc::UpdateFunc update,
                            StateFunc::ExitFunc exit) {
    m_StateFunc.Add(state, {enter, update, exit});
}

void BaseActor::ChangeState(int state, const StateParam& param) {
    // Both fields change before the exit handler runs, so it already sees the new state in
    // m_CurState. Changing to the current state runs its exit and enter handlers again.
    m_PrevState = std::exchange(m_CurState, state);
    if (const StateFunc* old = m_StateFunc.Find(m_PrevState))
        old->exitFunc(*this);
    // Looked up only now, because the exit handler may have changed the state again.
    if (const StateFunc* next = m_StateFunc.Find(m_CurState))
        next->enterFunc(*this, param);
    // Reset after the enter handler, so a timer value set in there is lost.
    m_StateTimer = 0;
    m_StatePulses = 0;
}

bool BaseActor::TakeStatePulse(float interval, bool atOnce) {
    // Every call counts as a pulse for such an interval, which also keeps a zero out of the
    // division below.
    if (interval <= 0)
        return true;
    // At 1.2 seconds with an interval of 0.5, two pulses are due, or three with atOnce.
    const int reached = static_cast<int>(m_StateTimer / interval) + (atOnce ? 1 : 0);
    if (reached <= m_StatePulses)
        return false;
    // Hands out one pulse per call, so pulses missed in a long frame are caught up by later calls.
    ++m_StatePulses;
    return true;
}

void BaseActor::Look(Vec3 dir) {
    if (!HasDirection(dir))
        return;
    // A turn still running would overwrite the new rotation at the next update.
    m_Turning.reset();
    m_Direction = Engine::Normalized(dir);
    GetNode().SetLocalRotation(Engine::LookRotation(m_Direction));
}

void BaseActor::Turn(Vec3 targetPos, float duration) {
    const Vec3 way = targetPos - Position();
    if (!HasDirection(way))
        return;
    // The direction changes at once, while the node itself follows over the duration.
    m_Direction = way;
    StartTurn(Engine::LookRotation(way), duration);
}

void BaseActor::Turn(float angle, float duration) {
    // The angle is measured from the world's forward axis, not from the present heading: 0 always
    // faces forward.
    const Quat heading = Engine::AngleAxis(angle, Engine::Axis::Up);
    m_Direction = heading * Engine::Axis::Forward;
    StartTurn(heading, duration);
}

// A chasing monster starts a new turn in every frame, which would be too much for a tween.
void BaseActor::StartTurn(Quat to, float duration) { m_Turning = Turning{GetNode().Rotation(), to, duration}; }

void BaseActor::UpdateTurn(float delta) {
    Turning& turn = *m_Turning;
    turn.time += delta;
    // A duration of 0 is done at the first update, so the division below never sees it. The last
    // step sets the exact target and not an interpolated one.
    const bool done = turn.time >= turn.duration;
    GetNode().SetRotation(done ? turn.to : Engine::Slerp(turn.from, turn.to, turn.time / turn.duration));
    if (done)
        m_Turning.reset();
}

void BaseActor::SetVelocity(Vec3 velocity) {
    if (m_Rigidbody)
        m_Rigidbody->SetVelocity(velocity);
}

Vec3 BaseActor::GetVelocity() const { return m_Rigidbody ? m_Rigidbody->Velocity() : Vec3(0); }

void BaseActor::PlayAnim(std::string_view trigger, float speed) {
    if (!animator)
        return;
    animator->SetSpeed(speed);
    animator->SetTrigger(trigger);
}

void BaseActor::PlayAnim(std::string_view condition, float speed, int value) {
    // The cast selects the float overload; without it this method would call itself forever.
    PlayAnim(condition, speed, static_cast<float>(value));
}

void BaseActor::PlayAnim(std::string_view condition, float speed, float value) {
    if (!animator)
        return;
    animator->SetSpeed(speed);
    animator->SetFloat(condition, value);
}

void BaseActor::ChangeAnimSpeed(std::string_view aniName, float speed) {
    // Goes to the model's ClipPlayer and not to the animator, and does nothing when there is none.
    if (Engine::ClipPlayer* player = ClipPlayerOf(m_FBX))
        player->SetClipSpeed(aniName, speed);
}

void BaseActor::RegisterAnimEvent(std::string_view aniName, std::string_view funcName, float time) {
    Engine::ClipPlayer* player = ClipPlayerOf(m_FBX);
    // A missing model or player ends in the same message as an unknown clip.
    if (!player || !player->AddEvent(aniName, time, funcName, m_Uid))
        Log::Error("Not Found the AnimationClip:{}", aniName);
}

void BaseActor::SetCtrl(BaseCtrl* ctrl) { m_Ctrl = ctrl; }

void BaseActor::SetAiCtrl(BaseAICtrl* ctrl) { m_AiCtrl = ctrl; }

bool BaseActor::IsCtrlAwake() const { return m_Ctrl && m_Ctrl->IsAwake(); }

void BaseActor::ShineEff(float time) {
    // A second call during a flash starts it over with the new length. The colour itself appears
    // with the next UpdateObj.
    m_ShineTimer = 0;
    m_ShineTimeMax = time;
    m_bUpdateShineEff = true;
}

void BaseActor::UpdateShineEff(float delta) {
    m_ShineTimer += delta;
    // With a time of 0 the first update already ends the flash, and white is never set.
    if (m_ShineTimer >= m_ShineTimeMax)
        StopShineEff();
    else
        RefreshShineEff(Color::White());
}

void BaseActor::StopShineEff() {
    m_bUpdateShineEff = false;
    RefreshShineEff(Color::Black());
}

void BaseActor::RefreshShineEff(Color color) {
    ForEachMaterial([color](Engine::Material& material) { material.SetColor("_AddColor", color); });
}

void BaseActor::RefreshShineEff(float shineValue) {
    ForEachMaterial([shineValue](Engine::Material& material) { material.SetFloat("_ShineValue", shineValue); });
}

void BaseActor::RefreshMaterialInfo() {
    m_Renderers.clear();
    // Other kinds of renderer below the node are left out, so a flash does not touch them. The
    // list is a snapshot: renderers added later need another call.
    for (Engine::Renderer* renderer : GetNode().GetAllBelow<Engine::Renderer>())
        if (dynamic_cast<Engine::SkinnedMeshRenderer*>(renderer) || dynamic_cast<Engine::MeshRenderer*>(renderer))
            m_Renderers.emplace_back(renderer);
}

// Each renderer's own copies, so that a flash never tints another actor of the same template.
void BaseActor::ForEachMaterial(const std::function<void(Engine::Material&)>& visit) {
    // The inner loop's condition also skips an entry that is null.
    for (Engine::Renderer* renderer : m_Renderers)
        for (std::size_t i = 0; renderer && i < renderer->MaterialCount(); ++i)
            if (const auto material = renderer->OwnMaterial(i))
                visit(*material);
}

} // namespace Quoril
