/// The light and fog of one view, in the form that the shaders read.
#pragma once

#include "engine/math/Math.h"

#include <array>

namespace Engine {

class Texture;
struct View;

struct Atmosphere {
    static constexpr std::size_t MostPointLights = 4;

    /// The block "View" of Shaders/Source/Common.glsl. Colours are amounts of light, except that of the fog.
    struct Uniforms {
        Mat4 viewProjection;
        Mat4 worldToLightMap;
        /// The viewer's place with w = 1, or the direction to a viewer infinitely far away with w = 0.
        Vec4 eye;
        /// Gives a point's distance ahead of the viewer.
        Vec4 depthPlane;
        Vec4 toKey, key, ambient, sky, rim;
        Vec4 fogColor;
        /// The fog's colour toward the top of the sky, reached where the view rises by 1 / w (as a sine); w = 0 for
        /// fog of one colour.
        Vec4 fogAbove;
        /// Clarity at distance d is (x + y d) exp(-(z d) - (w d)²), which covers every mode.
        Vec4 fogShape;
        /// w is 1 over the range squared.
        std::array<Vec4, MostPointLights> pointPlaces;
        std::array<Vec4, MostPointLights> pointColors;
    };

    /// The scene's settings, lights and light map.
    static Atmosphere OfScene(const View& view);
    /// Even light from the viewer's upper left, and no fog.
    static Atmosphere Studio(const View& view);

    Uniforms uniforms;
    const Texture* lightMap = nullptr;
    std::size_t pointLights = 0;
};

} // namespace Engine
