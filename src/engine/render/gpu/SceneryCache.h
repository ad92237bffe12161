/// Keeps the picture and depth of a camera's still scenery, so that a software rasteriser need not draw it again
/// while nothing that it shows changes: a town or a room seen from a camera at rest is mostly such scenery.
#pragma once

#include "engine/render/drawing/Atmosphere.h"
#include "engine/render/drawing/DrawList.h"
#include "engine/render/gpu/Device.h"
#include "engine/render/gpu/GlObject.h"

namespace Engine {

class SceneryCache {
public:
    /// What a camera shows, apart from its items.
    struct Scene {
        Box2 rect;
        Color background;
        bool sky = false;
    };

    enum class Use {
        /// Draw everything into the window, as ever.
        None,
        /// Draw the still scenery into the window and Keep it, then draw the rest.
        Fill,
        /// Copy the kept scenery into the window, then draw the rest.
        Copy,
    };

    SceneryCache();

    /// Decides for one camera of a picture drawn into the window. The scenery is kept once it has looked the same
    /// in two pictures running, so that a camera in motion costs no more than before.
    Use Plan(const DrawList& list, const Atmosphere& air, const Scene& scene);
    /// Copies the colour and depth that the window holds inside the scene's rectangle.
    void Keep(const Device::Target& window, const Box2& rect);
    /// Copies the kept colour and depth back into the window. False if the driver could not, which leaves the window
    /// as it was and the cache unused from then on.
    [[nodiscard]] bool CopyInto(const Device::Target& window, const Box2& rect);

private:
    void Describe(const DrawList& list, const Atmosphere& air, const Scene& scene, glm::ivec2 size);
    bool Prepare(glm::ivec2 size);
    bool Copy(GLuint from, GLuint to, const Box2& rect);

    /// Off on a graphics card, which draws the scenery faster than it could be copied, and where the window's depth
    /// has no format that a copy could match.
    bool m_Usable;
    GLenum m_DepthFormat = GL_NONE;
    GLbitfield m_DepthBits = GL_DEPTH_BUFFER_BIT;
    GlFramebuffer m_Framebuffer;
    GlRenderbuffer m_Color, m_Depth;
    glm::ivec2 m_Size{0};
    /// What the last picture showed, what this one shows, and what is kept; a description of it all, as bytes.
    std::vector<std::byte> m_Last, m_Next, m_Kept;
};

} // namespace Engine
