/// A texture on the graphics card, with premultiplied alpha.
#pragma once

#include "engine/render/assets/ChangedArea.h"
#include "engine/render/gpu/GlObject.h"

#include <optional>

namespace Engine {

class RenderTexture;
class Texture;

class GpuTexture : public GpuCopy {
public:
    /// Binds the texture to the active unit, after sending whatever the card lacks of it.
    static GpuTexture& Bind(const Texture& texture, bool clamp);
    /// Sends what was written into a texture that the card already holds. A software rasteriser waits for every
    /// queued draw that reads a texture before it changes it, so this is best done before a picture's first draw.
    static void SendChanges(const Texture& texture);
    /// The framebuffer that draws into the texture.
    static GLuint FramebufferOf(const RenderTexture& texture);

private:
    void Upload(const Texture& texture, float density);
    static void UploadChanges(const Texture& texture);
    /// Sends a patched texture's patches, premultiplied, and lets them go.
    static void UploadPatches(const Texture& texture);
    /// Sends a box of the texture's pixels, premultiplied.
    static void UploadBox(const Texture& texture, const ChangedArea::Box& box);

    GlTexture m_Texture;
    /// 0 before the first upload.
    float m_Density = 0;
    bool m_Clamps = false;
    std::optional<GlFramebuffer> m_Framebuffer;
    std::optional<GlRenderbuffer> m_Depth;
};

} // namespace Engine
