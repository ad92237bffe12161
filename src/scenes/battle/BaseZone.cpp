/*
 * Sets up one zone of a stage in two steps. Init makes the map under the zone's node and loads its
 * light map while the stage loads; Enable, on the zone's turn, starts the triggers, collects the
 * way points, applies the light and places heroes and camera. Enable relies on the light map that
 * Init stored.
 */
#include "scenes/battle/BaseZone.h"

#include "actors/characters/BaseHero.h"
#include "actors/effects/FxManager.h"
#include "actors/pools/ObjectManager.h"
#include "engine/base/Failure.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/assets/Texture.h"
#include "engine/render/lighting/RenderSettings.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "scenes/battle/RenderSettingAgent.h"
#include "scenes/camera/GameCamera.h"
#include "scenes/triggers/WaypointTrig.h"

namespace Quoril {
namespace {

/// By battle id: where around the start marker a hero stands, in degrees from its front.
constexpr std::array<float, 4> StartAngles{0, -90, 90, 180};

float StartAngle(int battleId) {
    // An id outside 0 to 3 falls back to 0 degrees, the same spot as id 0.
    return battleId >= 0 && battleId < std::ssize(StartAngles) ? StartAngles[battleId] : 0;
}

} // namespace

void BaseZone::Describe(Engine::Type<BaseZone>& type) {
    type.Field("m_MapSrc", &BaseZone::m_MapSrc);
    type.Field("m_MapRotate", &BaseZone::m_MapRotate);
    type.Field("m_Start", &BaseZone::m_Start);
    type.Field("m_CamTransObj", &BaseZone::m_CamTransObj);
    type.Method("Init", &BaseZone::Init);
    type.Method("Enable", &BaseZone::Enable);
}

void BaseZone::OnLoaded() {
    // Init and PlaceHeroes use these two without a check, so a zone that lacks either is refused
    // here.
    if (!m_MapSrc || !m_Start)
        throw Engine::Failure("a zone needs m_MapSrc and m_Start");
}

bool BaseZone::Init() {
    HideGizmos();
    // As a child of the zone's node, the map is switched on and off together with the zone.
    Node* mapRoot = m_MapSrc->Instantiate(&GetNode())->FindChild("MapRoot");
    if (!mapRoot) {
        Log::Error("Not Found MapRoot");
        return false;
    }
    mapRoot->SetLocalRotation(Engine::AngleAxis(static_cast<float>(m_MapRotate), Engine::Axis::Up));
    m_LightMapData = Engine::Resources::Load<Engine::Texture>("LightMaps/" + m_MapSrc->Name());
    // A missing light map is only noted: the zone still counts as usable.
    if (!m_LightMapData)
        Log::Message("Not Found LightMap:{}.exr", m_MapSrc->Name());
    return true;
}

void BaseZone::Enable() {
    for (BaseTrigger* trigger : GetNode().GetAllBelow<BaseTrigger>())
        trigger->Init();
    const std::vector<WaypointTrig*> waypoints = GetNode().GetAllBelow<WaypointTrig>();
    // Until this runs, GetWaypoints returns an empty span; a repeated Enable replaces the list.
    m_Waypoints.assign(waypoints.begin(), waypoints.end());

    Engine::RenderSettings::SetLightMap(m_LightMapData);
    if (const auto* settings = GetNode().GetBelow<RenderSettingAgent>())
        settings->Apply();
    PlaceHeroes();
    SetUpCamera();
}

void BaseZone::HideGizmos() {
    for (const auto* renderer : GetNode().GetAllBelow<Engine::MeshRenderer>())
        if (renderer->GetNode().Name() == "Gizmo")
            renderer->GetNode().SetActive(false);
}

void BaseZone::PlaceHeroes() const {
    const Vec3 forward = m_Start->LocalRotation() * Engine::Axis::Forward;
    for (BaseHero* hero : ObjectManager::m_Heros) {
        // The turned vector has length 1, so heroes stand one unit from the marker. If it faces
        // along z, id 0 stands at z + 1 and id 3, turned by 180 degrees, at z - 1. They all look
        // the marker's way.
        hero->PlaceAt(m_Start->Position() +
                      Engine::AngleAxis(StartAngle(hero->GetBattleId()), Engine::Axis::Up) * forward);
        hero->Look(forward);
        // A dead hero is moved along but not brought back to idle.
        if (!hero->IsDead())
            hero->ChangeState(BaseHero::eState::Idle);
    }
}

void BaseZone::SetUpCamera() const {
    if (GameCamera* camera = GameCamera::FrameMyHero(m_CamTransObj))
        FxManager::StopEffsBelow(camera->GetNode());
}

} // namespace Quoril
