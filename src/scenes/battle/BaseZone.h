/// The root of a zone's template: it makes the zone's map, and on its turn starts the triggers and places the heroes.
#pragma once

#include "core/Common.h"

namespace Engine {
class Texture;
} // namespace Engine

namespace Quoril {

class WaypointTrig;

class BaseZone : public Engine::Component {
public:
    static void Describe(Engine::Type<BaseZone>& type);

    /// Once, when the stage is loaded. False, with the reason logged, when the map is unusable.
    bool Init();
    void Enable();

    std::span<const Ref<WaypointTrig>> GetWaypoints() const { return m_Waypoints; }

    void OnLoaded() override;

private:
    void HideGizmos();
    void PlaceHeroes() const;
    void SetUpCamera() const;

    /// Its name also names the light map.
    Asset<Engine::Template> m_MapSrc;
    /// Degrees about the up axis.
    int m_MapRotate = 0;
    Ref<Node> m_Start;
    /// Its local transform, if it is set, becomes the camera rig's base offset and rotation.
    Ref<Node> m_CamTransObj;

    Asset<Engine::Texture> m_LightMapData;
    std::vector<Ref<WaypointTrig>> m_Waypoints;
};

} // namespace Quoril
