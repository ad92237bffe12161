/*
 * Turns the stick's tilt into move and idle messages for the avatar, with one handler for each of
 * its two town states. UpdateCtrl stores the tilt before it hands over to BaseCtrl, so whatever
 * runs from there sees the new value.
 */
#include "lobby/town/MTHeroCtrl.h"

#include "actors/messages/SendObjMsgHelper.h"
#include "engine/ui/widgets/Joystick.h"
#include "lobby/town/MTHero.h"

namespace Quoril {

namespace {

// Tilts above 0.5 and below MTHero's running tilt of 0.6 make the avatar walk; exactly 0.5 does
// nothing.
constexpr float DeadZone = 0.5f;

/// The keys tilt the stick too, so they move nobody while it is hidden.
Vec3 ReadStick() {
    const Engine::Joystick* stick = Engine::Joystick::Current();
    const Vec2 tilt = stick && stick->GetNode().IsActive() ? stick->Direction() : Vec2(0);
    return {tilt.x, 0, tilt.y};
}

} // namespace

void MTHeroCtrl::Init(int id, std::string_view targetName) {
    BaseCtrl::Init(id, targetName);
    m_Hero = dynamic_cast<MTHero*>(GetOwner());
    RegisterStateHandler(MTHero::eState::Idle_MT, &MTHeroCtrl::Idle_MT_Updata);
    RegisterStateHandler(MTHero::eState::Move_MT, &MTHeroCtrl::Move_MT_Update);
}

void MTHeroCtrl::UpdateCtrl(float delta) {
    // For a spawned team object m_JoyDir stays zero, so the stick never moves it.
    if (!IsSpawnedTeamObj())
        m_JoyDir = ReadStick();
    BaseCtrl::UpdateCtrl(delta);
}

bool MTHeroCtrl::IsAvailJoyDir() const { return Engine::Length(m_JoyDir) > DeadZone; }

void MTHeroCtrl::Idle_MT_Updata() {
    if (IsAvailJoyDir())
        SendMove();
}

void MTHeroCtrl::Move_MT_Update() {
    const std::string& name = m_Hero->GetName();
    // Sends again on each call, since the avatar uses up its direction in every update.
    if (IsAvailJoyDir())
        SendMove();
    else
        SendObjMsgHelper::SendMsg_Idle(name, name, m_Hero->GetDirection(), m_Hero->Position());
}

void MTHeroCtrl::SendMove() const {
    SendObjMsgHelper::SendMsg_Move(m_Hero->GetName(), m_Hero->GetName(), m_JoyDir, m_Hero->Position());
}

} // namespace Quoril
