/// A way of drawing surfaces: a GLSL program with its switches, the blending, and the properties that materials set.
#pragma once

#include "engine/content/Resources.h"
#include "engine/render/gpu/GpuCopy.h"

namespace Engine {

/// Glow is half way from Alpha to Additive: it shines, yet keeps its colour on bright ground.
enum class Blend { Opaque, Alpha, Glow, Additive };

/// Lower queues are drawn first.
namespace RenderQueue {
constexpr int Opaque = 2000;
/// Shadows and marks that lie on the ground.
constexpr int Decal = 2500;
constexpr int Transparent = 3000;
/// From here on, things are drawn over the scene, whatever stands before them.
constexpr int OverScene = 4000;
} // namespace RenderQueue

class Shader {
public:
    struct Property {
        /// A number or a colour.
        static Vec4 ReadValue(const Reader& reader);

        std::string name;
        Vec4 value;

        friend bool operator==(const Property&, const Property&) = default;
    };

    static constexpr std::array Extensions{".shader.json"};
    static Asset<Shader> Load(const ResourceFile& file);
    /// The shader "Shaders/<name>"; its absence is a Failure.
    static Asset<Shader> Find(std::string_view name);
    static bool Exists(std::string_view name);

    /// Such as "Transparent/Diffuse".
    std::string name;
    /// The GLSL of both stages, with the shader's switches defined.
    std::string source;
    Blend blend = Blend::Opaque;
    bool twoSided = false;
    /// It shows only texture times colour, so that small meshes which use it can share a draw call.
    bool unlit = false;
    /// It shows only where something nearer hides the surface, and leaves the depth alone: a silhouette that is seen
    /// through whatever stands before it.
    bool hidden = false;
    /// The uniforms that a material can set, with their defaults.
    std::vector<Property> properties;

private:
    friend class GpuShader;

    GpuSlot m_Gpu;
};

} // namespace Engine
