/*
 * Gathers the light and fog for one view into the block that the shaders read. Both public methods
 * start from Clear, which fills in the viewer and a base light without fog. OfScene then lays the
 * scene's fog, lights and light map over that base, while Studio keeps it and only turns a fixed
 * light with the viewer. Nothing is kept between calls.
 */
#include "engine/render/drawing/Atmosphere.h"

#include "engine/render/drawing/Sky.h"

#include "engine/render/RenderWorld.h"
#include "engine/render/drawing/DrawList.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/lighting/LightMapArea.h"
#include "engine/render/lighting/RenderSettings.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

constexpr Vec4 NoFog{1, 0, 0, 0};

constexpr Lighting StudioLighting{
    .ambient{0.52f, 0.5f, 0.55f}, .keyIntensity = 0.85f, .keyDirection{0.45f, -0.5f, 0.74f}};

/// The shaders take light to be the square of a colour, which is near enough and cheap to undo.
Vec4 ToLight(Color color, float intensity = 1) { return color.ToVec4() * color.ToVec4() * intensity; }

// Fills in the factors of the clarity formula. Linear fog from 10 to 30 has a span of 20 and gives
// {1.5, -0.05}, so clarity is 1 at distance 10 and 0 at 30, but 1.5 at the eye.
Vec4 ShapeOf(const Fog& fog) {
    // Keeps the divisions finite when start and end coincide or are swapped.
    const float span = std::max(fog.end - fog.start, 0.01f);
    switch (fog.mode) {
    case FogMode::Linear: return {fog.end / span, -1 / span, 0, 0};
    case FogMode::Exponential: return {1, 0, fog.density, 0};
    case FogMode::ExponentialSquared: return {1, 0, 0, fog.density};
    }
    return NoFog;
}

Atmosphere Clear(const View& view, const Lighting& lighting) {
    const Vec3 forward = view.rotation * Axis::Forward;
    // The dot product of depthPlane with a point (w = 1) is the point's depth along `forward`,
    // which is 0 at the eye.
    return {{.viewProjection = view.viewProjection,
             .eye = view.orthographic ? Vec4(-forward, 0) : Vec4(view.eye, 1),
             .depthPlane = {forward, -glm::dot(forward, view.eye)},
             .toKey = {-Normalized(lighting.keyDirection), 0},
             .key = ToLight(lighting.key, lighting.keyIntensity),
             .ambient = ToLight(lighting.ambient),
             .sky = ToLight(lighting.sky),
             .rim = ToLight(lighting.rim),
             .fogShape = NoFog}};
}

/// Of more lights than the shaders take, those nearest to the viewer stay.
void AddPointLight(Atmosphere& air, const Light& light, Vec3 eye) {
    const auto distance = [eye](Vec3 place) { return Distance(place, eye); };
    auto& places = air.uniforms.pointPlaces;
    const Vec3 place = light.GetNode().Position();
    std::size_t slot = air.pointLights;
    // Once all slots are taken, the farthest light kept gives up its slot, unless it is nearer
    // than the new one. The count then stays as it is.
    if (slot < places.size())
        ++air.pointLights;
    else if (slot = std::ranges::max_element(places, {}, distance) - places.begin();
             distance(places[slot]) < distance(place))
        return;
    // A range of 5 is stored as 0.04. The division relies on the caller having turned away ranges
    // of 0.
    places[slot] = {place, 1 / (light.range * light.range)};
    air.uniforms.pointColors[slot] = ToLight(light.color, light.intensity);
}

} // namespace

Atmosphere Atmosphere::OfScene(const View& view) {
    Atmosphere air = Clear(view, RenderSettings::GetLighting());
    if (const Fog& fog = RenderSettings::GetFog(); fog.enabled) {
        air.uniforms.fogColor = fog.color.ToVec4();
        air.uniforms.fogShape = ShapeOf(fog);
        if (fog.above && !view.orthographic)
            air.uniforms.fogAbove = {Vec3(fog.above->ToVec4()), 1 / Sky::FullHeight};
    }
    const Frustum frustum(view.viewProjection);
    RenderWorld::Lights().ForEach([&](const Light& light) {
        if (light.kind == Light::Kind::Directional) {
            // Replaces the key light of the settings. With several directional lights, the last
            // one visited wins.
            air.uniforms.toKey = {-light.GetNode().Forward(), 0};
            air.uniforms.key = ToLight(light.color, light.intensity);
        } else if (light.range > 0 && frustum.Touches(Bounds::Around(light.GetNode().Position(), light.range))) {
            // Lights that cannot reach the view are dropped before this, so they never push a
            // visible one out of its slot.
            AddPointLight(air, light, view.eye);
        }
    });
    if (!RenderSettings::LightMaps().empty()) {
        // Without an area the map stays null even if maps are loaded. With several, the matrix of
        // the last one counts.
        RenderWorld::LightMapAreas().ForEach([&air](const LightMapArea& area) {
            air.lightMap = RenderSettings::LightMaps().front().get();
            air.uniforms.worldToLightMap = area.WorldToMap();
        });
    }
    return air;
}

Atmosphere Atmosphere::Studio(const View& view) {
    Lighting lighting = StudioLighting;
    // The fixed direction is given relative to the viewer, so it has to be turned into the world.
    lighting.keyDirection = view.rotation * lighting.keyDirection;
    return Clear(view, lighting);
}

} // namespace Engine
