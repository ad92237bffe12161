/*
 * At start it picks one of two rigs, depending on whether the stage map is open, and finds the
 * rig's two nodes by path. A drag's x then turns one node and its y raises the other, while the
 * wheel only raises or lowers. Each use of a node tests it first, so a path that finds nothing
 * disables just that part of the control.
 */
#include "lobby/town/cameras/MoveCamera.h"

#include "engine/input/Input.h"
#include "engine/scene/Type.h"
#include "lobby/map/SelectChapterBtn.h"
#include "lobby/town/Menu.h"

namespace Quoril {

using Engine::Input;

namespace {

// One scene's node paths, with the range of local heights allowed to the raised node, both ends
// included.
struct Rig {
    std::string_view raised, turned;
    float lowest, highest;
};

constexpr Rig TownRig{"MainCamera/MainCamTarget", "MainCamera", 30, 70};
constexpr Rig MapRig{"_SceneRoot/WorldRoot/MainCamObj/CamShakeObj", "_SceneRoot/WorldRoot/MainCamObj", -10, 10};

/// Pixels of drag for one degree or one unit.
constexpr float DragDivider = 10;
constexpr float SideStep = 10;

bool IsPinchMoving() {
    const auto touches = Input::Touches();
    const auto moved = [](const Engine::Touch& touch) { return touch.phase == Engine::Touch::Phase::Moved; };
    // The count is tested first because two touches are indexed. One of the first two moving is
    // enough; further fingers are not looked at.
    return touches.size() >= 2 && (moved(touches[0]) || moved(touches[1]));
}

} // namespace

void MoveCamera::Describe(Engine::Type<MoveCamera>& type) {
    type.Field("mouseSpeed", &MoveCamera::mouseSpeed);
    type.Method("OnDrag", &MoveCamera::OnDrag);
    type.Method("OnYDrag", &MoveCamera::OnYDrag);
    type.Method("SetMouseControlSpeed", &MoveCamera::SetMouseControlSpeed);
    type.Method("RotateCamera", &MoveCamera::RotateCamera);
}

int MoveCamera::isEnlarge(Vec2 oP1, Vec2 oP2, Vec2 nP1, Vec2 nP2) {
    return glm::distance(nP1, nP2) > glm::distance(oP1, oP2) ? 1 : 0;
}

void MoveCamera::OnStart() {
    const bool onMap = Menu::IsStageMap();
    const Rig& rig = onMap ? MapRig : TownRig;
    CameraTrans = Node::Find(rig.raised);
    MainCameraTrans = Node::Find(rig.turned);
    m_Lowest = rig.lowest;
    m_Highest = rig.highest;
    // On the map the yaw takes up the remembered rotation, so the first drag turns on from there.
    // In the town it starts at 0.
    if (onMap)
        m_Yaw = Engine::ToEuler(SelectChapterBtn::TempCameraRotation).y;
}

void MoveCamera::OnUpdate(float) {
    if (IsPinchMoving())
        Log::Message("---TOUCHING---");
    // The sign is turned round: a wheel reading of 1 at speed 5 passes -5, which lowers the camera
    // by 0.5.
    if (const float scroll = Input::Wheel() * mouseSpeed; scroll != 0)
        OnYDrag(-scroll);
}

void MoveCamera::OnDrag(Vec2 delta) {
    m_Yaw += delta.x / DragDivider;
    // The whole rotation is replaced, so pitch and roll become 0 with each drag.
    if (MainCameraTrans)
        MainCameraTrans->SetRotation(Engine::FromEuler({0, m_Yaw, 0}));
    OnYDrag(delta.y);
    Log::Message("---DRAGING---");
}

void MoveCamera::OnYDrag(float delta) {
    if (!CameraTrans)
        return;
    // Height and z change by opposite amounts: a drag of 20 gives y +2 and z -2. A step that would
    // leave the range is dropped whole, so in the town a camera at 69 stays at 69 and does not
    // stop at 70.
    const Vec3 moved = CameraTrans->LocalPosition() + Vec3(0, delta, -delta) / DragDivider;
    if (moved.y >= m_Lowest && moved.y <= m_Highest)
        CameraTrans->SetLocalPosition(moved);
}

void MoveCamera::RotateCamera() {
    Log::Message("---ROTATING---");
    if (MainCameraTrans)
        MainCameraTrans->SetPosition(MainCameraTrans->Position() + MainCameraTrans->Right() * SideStep);
}

} // namespace Quoril
