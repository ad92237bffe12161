#include "scenes/camera/GameCamera.h"

#include "actors/pools/ObjectManager.h"
#include "actors/rules/PlayerHelper.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Failure.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"

namespace Quoril {
namespace {

constexpr Vec3 RestPosition{0, 5.8f, -5.6f};
constexpr Vec3 RestAngles{45, 0, 0};

/// From what the rig focuses on to the rig: a little to one side of straight ahead.
Vec3 FocusOffset(Vec3 dir) {
    constexpr float Distance = 5, Angle = -10;
    return Engine::AngleAxis(Angle, Engine::Axis::Up) * Engine::Normalized(dir) * Distance;
}

} // namespace

void GameCamera::Describe(Engine::Type<GameCamera>& type) {
    type.Field("m_ShakeObj", &GameCamera::m_ShakeObj);
    type.Method("SetFocusOut", &GameCamera::SetFocusOut);
    type.Method("SetBaseOffset", &GameCamera::SetBaseOffset);
    type.Method("SetBaseRot", &GameCamera::SetBaseRot);
    type.Method("PlayCamAni", &GameCamera::PlayCamAni);
    type.Method("StopCamAni", &GameCamera::StopCamAni);
    type.Method("PlayShakeAni", &GameCamera::PlayShakeAni);
    type.Method("StopShakeAni", &GameCamera::StopShakeAni);
    type.Method("StopAllAni", &GameCamera::StopAllAni);
    type.Method("ResetCamera", &GameCamera::ResetCamera);
}

GameCamera* GameCamera::Main() {
    return ObjectManager::m_MainCamObj ? ObjectManager::m_MainCamObj->Get<GameCamera>() : nullptr;
}

GameCamera* GameCamera::FrameMyHero(const Node* marker) {
    if (ObjectManager::m_MyHero)
        PlayerHelper::SetCameraChaseTarget(*ObjectManager::m_MyHero, false);
    GameCamera* camera = Main();
    if (!camera)
        return nullptr;
    camera->StopAllAni();
    if (marker)
        camera->SetBase(*marker);
    return camera;
}

void GameCamera::OnLoaded() {
    if (const auto* camera = GetNode().GetBelow<Engine::Camera>())
        m_Cam = camera->GetNode().Get<Engine::ClipPlayer>();
    if (!m_Cam || !m_ShakeObj)
        throw Engine::Failure("the rig needs m_ShakeObj, and a camera with a ClipPlayer below it");
    SetBase(GetNode());
}

void GameCamera::OnLateUpdate(float) {
    if (ObjectManager::m_MainCamTarget && !m_bFocusIn)
        GetNode().SetPosition(ObjectManager::m_MainCamTarget->Position() + m_BaseOffset);
}

void GameCamera::SetFocusIn(Vec3 pos, Vec3 dir) {
    m_bFocusIn = true;
    GetNode().SetLocalPosition(pos + FocusOffset(dir));
    GetNode().LookAt(pos);
}

void GameCamera::SetFocusIn(const Node& mon, Vec3 dir, float yOffset) {
    SetFocusIn(mon.Position() + Engine::Axis::Up * yOffset, dir);
    GetNode().LookAt(mon.Position());
}

void GameCamera::SetFocusOut() {
    m_bFocusIn = false;
    GetNode().SetLocalRotation(m_BaseRot);
}

void GameCamera::SetBase(const Node& marker) {
    SetBaseOffset(marker.LocalPosition());
    SetBaseRot(marker.LocalRotation());
}

void GameCamera::PlayCamAni(std::string_view name) { m_Cam->Play(name); }

void GameCamera::StopCamAni() { m_Cam->Stop(); }

void GameCamera::PlayShakeAni(std::string_view aniName) { m_ShakeObj->Play(aniName); }

void GameCamera::StopShakeAni() { m_ShakeObj->Stop(); }

void GameCamera::ResetCamera() {
    StopCamAni();
    m_Cam->GetNode().SetLocalPosition(RestPosition);
    m_Cam->GetNode().SetLocalRotation(Engine::FromEuler(RestAngles));
}

} // namespace Quoril
