#include "scenes/camera/GameCamera.h"

#include "actors/characters/BaseHero.h"
#include "actors/characters/BaseMonster.h"
#include "actors/pools/ObjectManager.h"
#include "actors/rules/PlayerHelper.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Failure.h"
#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/assets/Mesh.h"
#include "engine/scene/Type.h"
#include "hud/UIManager.h"
#include "hud/bars/BossHealthBar.h"
#include "hud/labels/ClearOfNumbers.h"

#include <cmath>

namespace Quoril {
namespace {

constexpr Vec3 RestPosition{0, 5.8f, -5.6f};
constexpr Vec3 RestAngles{45, 0, 0};

/// From what the rig focuses on to the rig: a little to one side of straight ahead.
Vec3 FocusOffset(Vec3 dir) {
    constexpr float Distance = 5, Angle = -10;
    return Engine::AngleAxis(Angle, Engine::Axis::Up) * Engine::Normalized(dir) * Distance;
}

/// Seconds in which the framing of a boss fight goes most of the way to what it needs.
constexpr float FramingEasing = 0.3f;
/// The furthest the rig looks ahead of the camera target, and the furthest it draws back along the camera's view, in
/// units.
constexpr float MostLead = 4, MostPull = 4;
/// What is left between a boss's crown and the top row, and the least height of the hero's feet above the bottom of
/// the screen, as shares of the screen's height: the hero stays clear of the stick and the buttons.
constexpr float CrownRoom = 0.02f, LowestFeet = 0.3f;
/// A clip lifts arms and weapons somewhat above the pose that the meshes were bound to.
constexpr float PoseReach = 1.08f;
constexpr int Halvings = 12;
/// A camera that moves this far, in units or degrees, from one picture to the next has cut to another shot.
constexpr float CutDistance = 1, CutAngle = 10;

/// How far above its feet a character's meshes reach.
float HeightOf(Node& character) {
    float top = 0;
    const auto reach = [&](const Engine::Asset<Engine::Mesh>& mesh, const Node& node) {
        if (mesh)
            top = std::max(top, mesh->GetBounds().Transformed(node.WorldMatrix()).max.y - character.Position().y);
    };
    for (const auto* renderer : character.GetAllBelow<Engine::SkinnedMeshRenderer>())
        reach(renderer->GetMesh(), renderer->GetNode());
    for (const auto* renderer : character.GetAllBelow<Engine::MeshRenderer>())
        reach(renderer->GetMesh(), renderer->GetNode());
    return top * PoseReach;
}

/// The least of [0, most] for which `holds` is true, given that it holds from some point on; `most` if it never does.
template <class Test>
float LeastThat(float most, const Test& holds) {
    if (holds(0.0f))
        return 0;
    float low = 0, high = most;
    for (int halving = 0; halving < Halvings; ++halving) {
        const float middle = (low + high) / 2;
        (holds(middle) ? high : low) = middle;
    }
    return high;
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

void GameCamera::OnLateUpdate(float delta) {
    if (!ObjectManager::m_MainCamTarget || m_bFocusIn)
        return;
    const Engine::Camera* camera = m_Cam->GetNode().Get<Engine::Camera>();
    const Quat facing = camera ? camera->GetNode().Rotation() : Quat();
    const Vec3 ahead = Engine::Flat(facing * Engine::Axis::Forward);
    const Framing::Axes axes{glm::length(ahead) > 1e-3f ? Engine::Normalized(ahead) : Vec3(0),
                             facing * Engine::Axis::Forward};
    const auto place = [&] {
        GetNode().SetPosition(ObjectManager::m_MainCamTarget->Position() + m_BaseOffset + m_Framing.Offset(axes));
    };
    // What the boss needs is judged from where the camera stands in this frame.
    place();
    const Framing wanted = BossFraming(axes);
    // A new shot is framed at once: easing into it would show the boss over the bar for its first moments.
    const Node& lens = m_Cam->GetNode();
    const bool cut =
        Engine::Distance(lens.LocalPosition(), m_Shot.position) > CutDistance ||
        Engine::Angle(lens.LocalRotation() * Engine::Axis::Forward, m_Shot.rotation * Engine::Axis::Forward) > CutAngle;
    m_Shot = {lens.LocalPosition(), lens.LocalRotation()};
    const float share = cut ? 1 : 1 - std::exp(-delta / FramingEasing);
    m_Framing.lead += (wanted.lead - m_Framing.lead) * share;
    m_Framing.pull += (wanted.pull - m_Framing.pull) * share;
    place();
}

GameCamera::Framing GameCamera::BossFraming(const Framing::Axes& axes) const {
    const BossHealthBar* bar = UIManager::m_BossHealthBar;
    BaseMonster* boss = bar ? bar->LivingBoss() : nullptr;
    const BaseHero* hero = ObjectManager::m_MyHeroScript;
    const Engine::Camera* camera = m_Cam->GetNode().Get<Engine::Camera>();
    if (!boss || !hero || !camera || axes.ahead == Vec3(0))
        return {};
    // Where a point shows once the rig is framed so, rather than as it is now.
    const auto seen = [&](Vec3 point, Framing framing) {
        return camera->WorldToScreen(point - framing.Offset(axes) + m_Framing.Offset(axes));
    };
    const auto height = static_cast<float>(Engine::Screen::Height());
    const float line = ClearOfNumbers::FreeTop() - CrownRoom * height;
    const Vec3 crown = boss->Position() + Engine::Axis::Up * HeightOf(boss->GetNode());
    const Vec3 now = seen(crown, m_Framing);
    // One aside or behind the camera is not framed.
    if (now.z <= 0 || now.x < 0 || now.x > static_cast<float>(Engine::Screen::Width()))
        return {};
    const auto clear = [&](Framing framing) { return seen(crown, framing).y <= line; };
    // Looking ahead moves the hero down the screen, drawing back moves him toward its middle.
    const auto feetHighEnough = [&](float back) {
        return seen(hero->Position(), {.lead = MostLead - back}).y >= LowestFeet * height;
    };
    const float most = MostLead - LeastThat(MostLead, feetHighEnough);
    Framing framing{.lead = LeastThat(most, [&](float lead) { return clear({.lead = lead}); })};
    framing.pull = LeastThat(MostPull, [&](float pull) { return clear({framing.lead, pull}); });
    return framing;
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
