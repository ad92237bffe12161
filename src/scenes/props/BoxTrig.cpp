/*
 * Runs a two-state prop: OnAction moves it from Close to Broken once, which switches off its
 * collider, plays a clip and books its removal 5 seconds later.
 */
#include "scenes/props/BoxTrig.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Type.h"

namespace Quoril {
namespace {

constexpr float DebrisTime = 5;

} // namespace

void BoxTrig::Describe(Engine::Type<BoxTrig>& type) { type.Field("m_InitState", &BoxTrig::m_InitState); }

void BoxTrig::Init() {
    BaseTrigger::Init();
    // Without a collider no state is registered, so Broken_Enter, reached through that
    // registration, uses the collider unchecked.
    if (!GetNode().Get<Engine::BoxCollider>())
        return;
    RegistState(eState::Broken, &BoxTrig::Broken_Enter);
    ChangeState(m_InitState);
}

void BoxTrig::OnAction() {
    if (!IsInState(eState::Close))
        return;
    ChangeState(eState::Broken);
    GetNode().DestroyLater(DebrisTime);
}

void BoxTrig::Broken_Enter() {
    GetNode().Get<Engine::BoxCollider>()->SetEnabled(false);
    if (auto* animation = GetNode().Get<Engine::ClipPlayer>())
        animation->Play("Take 001");
}

} // namespace Quoril
