/*
 * Runs one pooled effect made of particle systems, animators and clip players. Init gathers these
 * parts, Enable starts them together from a clean timer and white tint, and Disable stops them. In
 * between, each update advances the timer and pays the effect back to its pool once it is over,
 * unless it is marked to stay until its owner stops it.
 */
#include "actors/effects/BaseEff.h"

#include "actors/pools/ObjectManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"

namespace Quoril {
namespace {

/// An animator has played out once it is this far through its state.
constexpr float AnimatorEnd = 0.9f;

template <class T>
std::vector<Ref<T>> Collect(Node& root) {
    const std::vector<T*> found = root.GetAllBelow<T>();
    return {found.begin(), found.end()};
}

} // namespace

void BaseEff::Describe(Engine::Type<BaseEff>& type) {
    type.Field("m_bDontPayback", &BaseEff::m_bDontPayback);
    type.Field("m_IsBillboard", &BaseEff::m_IsBillboard);
    type.Field("m_EffT", &BaseEff::m_EffT);
    type.Field("m_EffScale", &BaseEff::m_EffScale);
    type.Field("m_KeepColor", &BaseEff::m_KeepColor);
    type.Method("SetLifeTimeMax", &BaseEff::SetLifeTimeMax);
}

void BaseEff::Init(int uid) {
    BaseActor::Init(uid);
    m_PSystems.Collect(GetNode());
    m_Tinted.Collect(GetNode(), m_KeepColor);
    m_animators = Collect<Engine::Animator>(GetNode());
    m_Animations = Collect<Engine::ClipPlayer>(GetNode());
}

void BaseEff::Enable(Vec3 pos) {
    BaseActor::Enable(pos);
    SetEffScale(m_EffScale);
    SetTint(Color::White());
    m_PSystems.Play();
    // Each animator plays the state that bears its own node's name, so the two names must match in
    // the content.
    for (const auto& player : m_animators)
        player->Play(player->GetNode().Name());
    for (const auto& player : m_Animations)
        player->Play();
    // The same object is shown again and again; without this the time of the last showing would
    // count toward this one.
    m_LifeTimer = 0;
}

void BaseEff::Disable() {
    m_PSystems.Stop();
    // Stopping ends only the emission, so the particles still in the air have to be removed
    // separately.
    m_PSystems.Clear();
    for (const auto& player : m_animators)
        player->Stop();
    for (const auto& player : m_Animations)
        player->Stop();
}

void BaseEff::UpdateObj(float delta) {
    BaseActor::UpdateObj(delta);
    if (!m_bDontPayback)
        CheckDisable(delta);
}

void BaseEff::OnLateUpdate(float) {
    // The camera's rotation replaces whatever rotation the billboard had before.
    if (const Engine::Camera* camera = m_IsBillboard ? Engine::Camera::Main() : nullptr)
        GetNode().SetRotation(camera->GetNode().Rotation());
}

void BaseEff::CheckDisable(float delta) {
    m_LifeTimer += delta;
    // A positive life time decides alone: at 2 the effect leaves once the timer reaches 2, whether
    // its parts are still playing or ended long before.
    if (m_LifeTimeMax > 0 ? m_LifeTimer >= m_LifeTimeMax : !IsPlaying())
        ObjectManager::PayBackEff(m_Id, GetNode(), m_EffT);
}

bool BaseEff::IsPlaying() const {
    return m_PSystems.IsAlive() ||
           std::ranges::any_of(m_animators,
                               [](const auto& player) { return player->NormalizedTime() < AnimatorEnd; }) ||
           std::ranges::any_of(m_Animations, [](const auto& player) { return player->IsPlaying(); });
}

} // namespace Quoril
