/// Draws one picture: first the cameras that fill textures, then the other cameras and the overlays by depth.
#pragma once

#include "engine/render/drawing/Sky.h"
#include "engine/render/gpu/Device.h"
#include "engine/render/gpu/SceneryCache.h"
#include "engine/render/overlay/OverlayPainter.h"

namespace Engine {

class Camera;
class Overlay;

/// It needs a current OpenGL ES 3 context for as long as it lives.
class FrameDrawer {
public:
    FrameDrawer();

    /// Draws into the window, at the Screen's size.
    FrameStats Draw() { return DrawInto(0); }
    /// Draws the same picture with smooth edges, and reads it back.
    Bitmap Capture();

private:
    struct Painting {
        Overlay* overlay = nullptr;
        OverlayPainter painter;
    };

    FrameStats DrawInto(GLuint framebuffer);
    /// Draws the renderers to rehearse into a pixel of the screen, before the picture covers it.
    void Rehearse(const Device::Target& screen);
    std::span<Painting> PaintOverlays();
    void DrawCamera(const Camera& camera, const Device::Target& target);
    void PaintBackground(const View& view, const SceneryCache::Scene& scene);
    void DrawPainting(const OverlayPainter& painter, const Device::Target& screen);
    void DrawEmbedded(const OverlayPainter::Batch& batch, const View& flat);

    Device m_Device;
    DrawList m_List;
    Sky m_Sky;
    SceneryCache m_Scenery;
    bool m_SceneryPlanned = false;
    /// It only grows, so that the painters keep their memory.
    std::vector<Painting> m_Paintings;
    unsigned m_Picture = 0;
};

} // namespace Engine
