/// The light and air of the present scene. Loading another scene resets them.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Service.h"
#include "engine/content/Resources.h"

namespace Engine {

class LightMapArea;
class Texture;

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct Fog {
    bool enabled = false;
    FogMode mode = FogMode::Linear;
    Color color{0.05f, 0.06f, 0.09f};
    /// For the exponential modes.
    float density = 0.02f;
    /// For the linear mode.
    float start = 10, end = 40;
    /// The colour that the sky turns toward its top, where a low camera sees it. Without one the background is the
    /// fog's colour alone.
    std::optional<Color> above;
};

struct Lighting {
    /// Reaches every surface.
    Color ambient{0.42f, 0.42f, 0.48f};
    /// Reaches surfaces as far as they face up.
    Color sky{0.36f, 0.45f, 0.6f};
    /// The sun; a directional Light takes its place.
    Color key{1, 0.92f, 0.76f};
    float keyIntensity = 0.8f;
    /// The way that its light travels.
    Vec3 keyDirection{0.45f, -0.75f, 0.48f};
    /// On the edges of characters.
    Color rim{0.6f, 0.75f, 1};
};

class RenderSettings : public Service<RenderSettings>, public Object {
public:
    RenderSettings();

    static Fog& GetFog() { return Self().m_Fog; }
    static Lighting& GetLighting() { return Self().m_Lighting; }
    /// The first lies over the running LightMapArea. An entry may be null.
    static std::vector<Asset<Texture>>& LightMaps() { return Self().m_LightMaps; }
    /// Replaces the first light map, or adds it to an empty list.
    static void SetLightMap(Asset<Texture> lightMap);

private:
    void Reset();

    Fog m_Fog;
    Lighting m_Lighting;
    std::vector<Asset<Texture>> m_LightMaps;
};

} // namespace Engine
