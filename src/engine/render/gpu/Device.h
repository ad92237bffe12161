/// Turns draw lists and overlay batches into OpenGL calls.
#pragma once

#include "engine/render/drawing/Atmosphere.h"
#include "engine/render/drawing/DrawList.h"
#include "engine/render/drawing/FrameStats.h"
#include "engine/render/gpu/GpuMesh.h"

namespace Engine {

class Device {
public:
    struct Target {
        GLuint framebuffer = 0;
        glm::ivec2 size{1};
        /// A texture's first row is its top, so pictures go into it upside down.
        bool upsideDown = false;
    };

    /// The name of the present context's driver, and whether it has to do without a graphics card.
    static std::string_view DriverName();
    static bool DrawsInSoftware();

    Device();

    /// Draws into `viewport` from now on, but only inside `clip`. Both are in pixels from the picture's bottom left.
    void Aim(const Target& target, const Box2& viewport, const Box2& clip);
    /// Wipes the depth, and the picture too if a colour is given.
    void Clear(std::optional<Color> color);
    void SetAtmosphere(const Atmosphere& air);

    /// Which items of a list to draw.
    enum class Items { All, Still, Moving };
    void Draw(const DrawList& list, Items which = Items::All);
    void SetOverlayVertices(std::span<const FlatVertex> vertices) { m_Overlay.SetVertices(vertices); }
    void DrawOverlay(const Texture* texture, std::span<const std::uint32_t> indices);
    /// Paints the background: vertices in clip space, which nothing drawn later is hidden by.
    void DrawSky(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices);

    /// What was drawn since the last call.
    FrameStats TakeStats();

private:
    void DrawMesh(const DrawList& list, const DrawList::Item& item);
    void DrawFlat(const Texture* texture, bool clamp, Mesh::Part part);
    void DrawPart(Mesh::Part part);

    GlContext m_Context;
    Asset<Shader> m_FlatShader, m_SkyShader;
    GlBuffer m_ViewBlock;
    GpuStream m_Flat, m_Overlay, m_Sky;
    bool m_InSoftware = DrawsInSoftware();
    int m_TrianglesAtFlush = 0;
    bool m_UpsideDown = false;
    bool m_LightMapped = false;
    bool m_PointLights = false;
    FrameStats m_Stats;
};

} // namespace Engine
