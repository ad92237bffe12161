/*
 * Spares a software rasteriser from redrawing unchanged scenery by blitting colour and depth
 * between the window and a framebuffer of its own. Plan writes the still items, the air and the
 * scene out as bytes, and compares them with those of the picture before and with those of the
 * kept one. Its answer binds the caller: Keep must follow Fill, and CopyInto must follow Copy. A
 * refusal by the driver clears m_Usable, after which Plan answers None for good.
 */
#include "engine/render/gpu/SceneryCache.h"

#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/render/assets/Material.h"

namespace Engine {
namespace {

/// Only for values without padding, whose bytes are all their own. (GLM's types count as not trivially copyable.)
template <class T>
void Append(std::vector<std::byte>& bytes, const T& value) {
    static_assert(std::is_standard_layout_v<T>);
    const auto* first = reinterpret_cast<const std::byte*>(&value);
    bytes.insert(bytes.end(), first, first + sizeof value);
}

/// The depth format of a framebuffer that the window's depth can be copied from, or GL_NONE.
GLenum WindowDepthFormat() {
    while (glGetError() != GL_NO_ERROR) {
    }
    GLint depth = 0, stencil = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depth);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &stencil);
    // Asked of a buffer that the window lacks, the driver reports an error and leaves the size alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    // A blit of depth demands equal formats on both sides. Sizes of 24 and 8 give the packed
    // format, 24 and 0 or 16 and 0 a plain one, and a pair such as 24 and 4 has no match.
    if (depth == 24)
        return stencil == 8 ? GL_DEPTH24_STENCIL8 : stencil == 0 ? GL_DEPTH_COMPONENT24 : GL_NONE;
    if (depth == 16 && stencil == 0)
        return GL_DEPTH_COMPONENT16;
    return GL_NONE;
}

} // namespace

SceneryCache::SceneryCache() : m_Usable(Device::DrawsInSoftware()) {
    if (m_Usable)
        m_DepthFormat = WindowDepthFormat();
    // On a graphics card the format was not asked for and is still GL_NONE, so this one test
    // covers both reasons to stay off.
    m_Usable = m_DepthFormat != GL_NONE;
    if (m_DepthFormat == GL_DEPTH24_STENCIL8)
        m_DepthBits |= GL_STENCIL_BUFFER_BIT;
    // The driver makes its programs for copies at their first use: better now than in the middle of a scene.
    constexpr glm::ivec2 Small{16, 16};
    const Box2 corner{Vec2(0), Vec2(Small)};
    // The trial runs in both directions, so a driver that refuses either one is found out before
    // Plan is asked.
    m_Usable = m_Usable && Prepare(Small) && Copy(0, m_Framebuffer, corner) && Copy(m_Framebuffer, 0, corner);
}

SceneryCache::Use SceneryCache::Plan(const DrawList& list, const Atmosphere& air, const Scene& scene) {
    if (!m_Usable)
        return Use::None;
    const glm::ivec2 size = Screen::Size();
    if (size.x <= 0 || size.y <= 0)
        return Use::None;
    Describe(list, air, scene, size);
    // From here m_Last describes this picture and m_Next the one before. A camera that comes to
    // rest gets None for its first picture, Fill for the second, when the two agree, and Copy from
    // the third on.
    std::swap(m_Last, m_Next);
    if (m_Last.empty() || m_Last != m_Next)
        return Use::None;
    if (m_Kept == m_Last && m_Size == size)
        return Use::Copy;
    if (!Prepare(size))
        return Use::None;
    // Noted before the pixels exist: the caller has yet to draw them and call Keep, which takes
    // this back if its copy fails.
    m_Kept = m_Last;
    return Use::Fill;
}

void SceneryCache::Describe(const DrawList& list, const Atmosphere& air, const Scene& scene, glm::ivec2 size) {
    m_Next.clear();
    bool any = false;
    for (const DrawList::Item& item : list.Items()) {
        if (!DrawList::IsStill(item))
            continue;
        any = true;
        const Material& material = *item.material;
        Append(m_Next, item.scenery);
        Append(m_Next, item.mesh);
        Append(m_Next, item.part);
        Append(m_Next, item.world);
        Append(m_Next, item.color);
        // The address alone would miss a material that is changed in place, so its present
        // texture, scale, offset and shader properties follow.
        Append(m_Next, &material);
        Append(m_Next, material.texture.get());
        Append(m_Next, Vec4(material.textureScale, material.textureOffset));
        for (const Shader::Property& property : material.GetShader().properties)
            Append(m_Next, material.GetVector(property.name));
    }
    // An empty description tells Plan that there is nothing to keep; the air and the size, once
    // appended, would hide that.
    if (!any) {
        m_Next.clear();
        return;
    }
    Append(m_Next, air.uniforms);
    Append(m_Next, air.lightMap);
    Append(m_Next, air.pointLights);
    Append(m_Next, scene.rect);
    Append(m_Next, scene.background);
    Append(m_Next, scene.sky);
    Append(m_Next, size);
}

bool SceneryCache::Prepare(glm::ivec2 size) {
    if (m_Size == size)
        return true;
    m_Size = size;
    glBindRenderbuffer(GL_RENDERBUFFER, m_Color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, m_Depth);
    glRenderbufferStorage(GL_RENDERBUFFER, m_DepthFormat, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_Color);
    const GLenum depthAttachment =
        m_DepthFormat == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, depthAttachment, GL_RENDERBUFFER, m_Depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
        return true;
    Log::Warning("The still scenery cannot be kept: the driver refuses its framebuffer");
    m_Usable = false;
    return false;
}

void SceneryCache::Keep(const Device::Target& window, const Box2& rect) {
    if (!Copy(window.framebuffer, m_Framebuffer, rect))
        m_Kept.clear();
}

bool SceneryCache::CopyInto(const Device::Target& window, const Box2& rect) {
    return Copy(m_Framebuffer, window.framebuffer, rect);
}

bool SceneryCache::Copy(GLuint from, GLuint to, const Box2& rect) {
    // Errors left by earlier calls would otherwise be blamed on this copy.
    while (glGetError() != GL_NO_ERROR) {
    }
    // Edges at 0.4 and 99.6 become 0 and 100. A rectangle whose max lies below its min shrinks to
    // nothing.
    const glm::ivec2 min = glm::round(rect.min), max = glm::max(glm::ivec2(glm::round(rect.max)), min);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT | m_DepthBits,
                      GL_NEAREST);
    const bool copied = glGetError() == GL_NO_ERROR;
    // Leaves the window's framebuffer bound for both reading and drawing, whichever side of the
    // copy it was on.
    glBindFramebuffer(GL_FRAMEBUFFER, from == m_Framebuffer ? to : from);
    if (copied)
        return true;
    // The window's depth turned out to differ after all; drawing as ever is still right.
    Log::Warning("The still scenery cannot be copied to and from the window; it is drawn anew in every picture");
    m_Usable = false;
    return false;
}

} // namespace Engine
