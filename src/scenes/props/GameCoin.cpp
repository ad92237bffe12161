/*
 * Drives a coin through timed states: Pop throws it while untouchable, Idle makes it touchable,
 * and Pulling steers it to the hero. Init registers the states, and each Enable starts again at
 * Pop, so a reused coin repeats the whole run.
 */
#include "scenes/props/GameCoin.h"

#include "actors/characters/BaseHero.h"
#include "engine/base/Random.h"
#include "engine/physics/SphereCollider.h"

namespace Quoril {
namespace {

constexpr float SlowestPop = 5, FastestPop = 20;
constexpr float PopTime = 0.5f;
// The pull begins about 0.8 seconds after Enable: 0.5 in Pop, then 0.3 here.
constexpr float IdleTime = 0.3f;
constexpr float PullSpeed = 15;

} // namespace

void GameCoin::Init(int uid) {
    GameItem::Init(uid);
    RegistState(eState::Pop, &GameCoin::Pop_Enter, &GameCoin::Pop_Update);
    RegistState(eState::Idle, &GameCoin::Idle_Enter, &GameCoin::Idle_Update);
    RegistState(eState::Pulling, nullptr, &GameCoin::Pulling_Update);
}

void GameCoin::Enable(Vec3 pos) {
    GameItem::Enable(pos);
    ChangeState(eState::Pop);
}

void GameCoin::Pop_Enter() {
    SetTouchable(false);
    // Forward turned about the up axis stays level, so the throw has no upward part.
    const Vec3 direction =
        Engine::AngleAxis(Engine::Random::Range(0.0f, 360.0f), Engine::Axis::Up) * Engine::Axis::Forward;
    Look(direction);
    SetVelocity(direction * Engine::Random::Range(SlowestPop, FastestPop));
}

void GameCoin::Pop_Update(float delta) {
    if (TickStateTimer(delta, PopTime))
        ChangeState(eState::Idle);
}

void GameCoin::Idle_Update(float delta) {
    if (TickStateTimer(delta, IdleTime))
        ChangeState(eState::Pulling);
}

void GameCoin::Pulling_Update() {
    // The direction is taken anew on each such update, so the coin follows a moving hero at the
    // same speed from any distance.
    if (m_MyHero && m_MyHero->IsPossibleGetItem())
        SetVelocity(Engine::Normalized(m_MyHero->Position() - Position()) * PullSpeed);
}

void GameCoin::SetTouchable(bool touchable) const {
    if (auto* sphere = GetNode().Get<Engine::SphereCollider>())
        sphere->SetEnabled(touchable);
}

} // namespace Quoril
