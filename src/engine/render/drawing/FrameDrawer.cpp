/*
 * Draws a whole picture and returns what it took. Rehearsals and uploads come first, then the
 * overlays are painted into vertices, then cameras with a texture of their own are drawn, and last
 * the window's cameras and overlays alternate by depth. Cameras, rehearsals and embedded renderers
 * all use the one m_List in turn, so each must draw it before the next begins. The number
 * m_Picture ties the steps together: painting the overlays marks embedded renderers with it, and
 * the cameras then pass over them.
 */
#include "engine/render/drawing/FrameDrawer.h"

#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/assets/Texture.h"
#include "engine/render/gpu/GpuTexture.h"
#include "engine/render/lighting/RenderSettings.h"
#include "engine/render/overlay/Overlay.h"
#include "engine/scene/Node.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace Engine {
namespace {

/// How many pixels an embedded renderer may reach before and behind the screen.
constexpr float OverlayDepthRange = 10000;
/// Pictures are smoothed with this many samples, or with as many as the driver has if it has fewer.
constexpr int CaptureSamples = 4;

int SamplesForCapture() {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    return std::clamp(most, 0, CaptureSamples);
}

// Works on the framebuffer bound at the moment, so that must be bound first.
void Attach(const GlRenderbuffer& buffer, GLenum attachment, GLenum format, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, Screen::Width(), Screen::Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

Bitmap ReadPixels(glm::ivec2 size) {
    Bitmap picture = Bitmap::Filled(size, {});
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL delivers the bottom row first, so the rows are swapped from the outside in. Of 5
    // rows, 0 and 4 change places, then 1 and 3, and row 2 stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + size.x, &picture.At(0, size.y - 1 - y));
    // Blending leaves all kinds of values in the alpha, which would make parts of the picture
    // see-through.
    for (Rgba& pixel : picture.pixels)
        pixel.a = 255;
    return picture;
}

Color BackgroundOf(const Camera& camera) {
    return camera.background.value_or(camera.target ? Color::Clear() : RenderSettings::GetFog().color);
}

/// A camera of the scene that shows the fog as its background, where the fog has a colour above.
bool SeesSky(const Camera& camera) {
    const Fog& fog = RenderSettings::GetFog();
    return !camera.background && !camera.target && !camera.orthographic && !camera.studio && fog.enabled &&
           fog.above.has_value();
}

/// A pixel in the corner of a target.
constexpr Box2 Corner{Vec2(0), Vec2(1)};

} // namespace

FrameDrawer::FrameDrawer() {
    // The driver makes the sky's program at its first draw, which took 6 to 8 ms when a battle's sky first came
    // into view. The sky is drawn one way only, so it is drawn now, into a pixel that the first picture clears.
    const std::array<FlatVertex, 3> triangle{};
    const std::array<std::uint32_t, 3> indices{0, 1, 2};
    m_Device.Aim({0, glm::ivec2(1)}, Corner, Corner);
    m_Device.DrawSky(triangle, indices);
    m_Device.TakeStats();
}

// Pixels cannot be read straight from a buffer with several samples, so the picture is first
// resolved into a plain one.
Bitmap FrameDrawer::Capture() {
    const glm::ivec2 size{Screen::Width(), Screen::Height()};
    const GlFramebuffer sampled, resolved;
    const GlRenderbuffer sampledColor, sampledDepth, resolvedColor;
    const int samples = SamplesForCapture();
    glBindFramebuffer(GL_FRAMEBUFFER, sampled);
    Attach(sampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
    Attach(sampledDepth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
    DrawInto(sampled);

    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    Attach(resolvedColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
    // Binding GL_FRAMEBUFFER set both reading and writing to `resolved`. Reading goes back to the
    // samples for the copy, and to the result after it.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled);
    // The scissor also cuts copies, and drawing may have left it on a part of the screen.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
    return ReadPixels(size);
}

FrameStats FrameDrawer::DrawInto(GLuint framebuffer) {
    ++m_Picture;
    // Before anything else, so that the picture's counts leave it out and its clearing covers the pixel.
    Rehearse({framebuffer, Screen::Size()});
    m_Device.TakeStats();
    m_SceneryPlanned = false;
    // The texture may have died or been sent since it was queued. Taking the whole queue leaves it
    // empty for what is queued later.
    for (const auto& [texture, clamp] : std::exchange(RenderWorld::TexturesToSend(), {}))
        if (const Asset<Texture> alive = texture.lock(); alive && !alive->IsSent())
            GpuTexture::Bind(*alive, clamp);
    RenderWorld::Batches().ForEach([](StaticBatch& batch) { batch.Refresh(); });
    // Must come before any camera is drawn, since it marks the renderers that cameras have to
    // leave out.
    std::span<Painting> paintings = PaintOverlays();
    const std::span<Camera* const> cameras = Camera::All();
    // These go first, so that their pictures are ready for whatever shows them in the window.
    for (const Camera* camera : cameras)
        if (camera->target)
            DrawCamera(*camera, {GpuTexture::FramebufferOf(*camera->target), camera->target->Size(), true});

    const Device::Target screen{framebuffer, Screen::Size()};
    const Box2 whole{Vec2(0), Screen::Size()};
    m_Device.Aim(screen, whole, whole);
    m_Device.Clear(Color::Black());
    // Takes overlays off the front, which relies on their being sorted. An overlay at a camera's
    // own depth is drawn after it: cameras at 0 and 3 with overlays at 0 and 5 give camera 0,
    // overlay 0, camera 3, overlay 5.
    const auto drawOverlaysBelow = [&](float depth) {
        for (; !paintings.empty() && paintings[0].overlay->OverlayDepth() < depth; paintings = paintings.subspan(1))
            DrawPainting(paintings[0].painter, screen);
    };
    for (const Camera* camera : cameras) {
        drawOverlaysBelow(camera->depth);
        if (!camera->target)
            DrawCamera(*camera, screen);
    }
    drawOverlaysBelow(std::numeric_limits<float>::infinity());
    return m_Device.TakeStats();
}

void FrameDrawer::Rehearse(const Device::Target& screen) {
    // Taking the list means that each request is rehearsed only once.
    const std::vector<Ref<Renderer>> renderers = std::exchange(RenderWorld::Rehearsals(), {});
    if (renderers.empty())
        return;
    // Seen from so far off that the whole world lies in view, far too small to cover a pixel.
    const View distant{.viewProjection = glm::scale(Mat4(1), Vec3(1e-6f)), .orthographic = true};
    m_List.Begin(distant);
    for (Renderer* renderer : renderers)
        if (renderer)
            renderer->Submit(m_List);
    m_List.Finish();
    if (m_List.Items().empty())
        return;
    // The view spans the screen as usual, and only the clip shrinks to the corner's pixel.
    m_Device.Aim(screen, Box2{Vec2(0), screen.size}, Corner);
    m_Device.Clear(std::nullopt);
    m_Device.SetAtmosphere(Atmosphere::Studio(distant));
    m_Device.Draw(m_List);
}

std::span<FrameDrawer::Painting> FrameDrawer::PaintOverlays() {
    const std::size_t count = RenderWorld::Overlays().Size();
    // Entries beyond `count` may still point to overlays of earlier pictures, so only the span
    // made below may be read.
    m_Paintings.resize(std::max(m_Paintings.size(), count));
    std::size_t sorted = 0;
    // An insertion sort by depth, in which equal depths keep their order. Depths 5, 1, 3 grow as
    // [5], [1, 5], [1, 3, 5]. Only the pointers move; the painters stay in their places and are
    // filled afterwards.
    RenderWorld::Overlays().ForEach([&](Overlay& overlay) {
        std::size_t place = sorted++;
        for (; place > 0 && m_Paintings[place - 1].overlay->OverlayDepth() > overlay.OverlayDepth(); --place)
            m_Paintings[place].overlay = m_Paintings[place - 1].overlay;
        m_Paintings[place].overlay = &overlay;
    });
    const std::span paintings(m_Paintings.data(), count);
    for (auto& [overlay, painter] : paintings) {
        painter.Reset();
        overlay->Paint(painter);
        for (const OverlayPainter::Batch& batch : painter.Batches()) {
            // The mark needs no clearing, as the next picture has another number.
            for (Renderer* renderer : batch.renderers)
                renderer->m_EmbeddedIn = m_Picture;
            // New letters and sprites reach the atlas while the rasteriser is idle, not half way through the picture.
            if (batch.texture)
                GpuTexture::SendChanges(*batch.texture);
        }
    }
    return paintings;
}

void FrameDrawer::DrawCamera(const Camera& camera, const Device::Target& target) {
    const Node& node = camera.GetNode();
    const View view{camera.ProjectionMatrix() * camera.ViewMatrix(), node.Position(), node.Rotation(),
                    camera.orthographic};
    m_List.Begin(view);
    RenderWorld::Renderers().ForEach([&](Renderer& renderer) {
        if (renderer.m_EmbeddedIn != m_Picture && camera.layers.Has(renderer.GetNode().Layer()))
            renderer.Submit(m_List);
    });
    m_List.Finish();

    const Atmosphere air = camera.studio ? Atmosphere::Studio(view) : Atmosphere::OfScene(view);
    const SceneryCache::Scene scene{camera.PixelRect(), BackgroundOf(camera), SeesSky(camera)};
    // In the condition below the exchange stands last, so a camera that fails the other tests does
    // not use up the picture's one chance. A capture has a framebuffer other than 0 and never
    // takes part.
    SceneryCache::Use use = SceneryCache::Use::None;
    // One camera a picture, the first that paints the whole of its part of the window.
    if (target.framebuffer == 0 && camera.clear == Camera::Clear::Color && !std::exchange(m_SceneryPlanned, true))
        use = m_Scenery.Plan(m_List, air, scene);
    m_Device.Aim(target, scene.rect, scene.rect);
    // The copy stands in for both the background and the still items, so only the moving ones
    // remain. If copying fails, the camera is drawn in full below.
    if (use == SceneryCache::Use::Copy && m_Scenery.CopyInto(target, scene.rect)) {
        m_Device.SetAtmosphere(air);
        m_Device.Draw(m_List, Device::Items::Moving);
        return;
    }
    if (camera.clear == Camera::Clear::Color)
        PaintBackground(view, scene);
    else if (camera.clear == Camera::Clear::Depth && !m_List.Items().empty())
        m_Device.Clear(std::nullopt);
    m_Device.SetAtmosphere(air);
    if (use != SceneryCache::Use::Fill) {
        m_Device.Draw(m_List);
        return;
    }
    // The still items must be kept before the moving ones are drawn, or those would be frozen into
    // the copy.
    m_Device.Draw(m_List, Device::Items::Still);
    m_Scenery.Keep(target, scene.rect);
    m_Device.Draw(m_List, Device::Items::Moving);
}

void FrameDrawer::PaintBackground(const View& view, const SceneryCache::Scene& scene) {
    m_Device.Clear(scene.background);
    // `scene.sky` has to be tested first, as it ensures the colour above that Fill reads. If no
    // sky rises into view, the clearing colour, here that of the fog, is already right.
    if (scene.sky && m_Sky.Fill(view, RenderSettings::GetFog()))
        m_Device.DrawSky(m_Sky.Vertices(), m_Sky.Indices());
}

void FrameDrawer::DrawPainting(const OverlayPainter& painter, const Device::Target& screen) {
    const Box2 whole{Vec2(0), screen.size};
    const View flat{.viewProjection =
                        glm::orthoLH_NO(0.0f, whole.max.x, 0.0f, whole.max.y, -OverlayDepthRange, OverlayDepthRange),
                    .orthographic = true};
    m_Device.SetOverlayVertices(painter.Vertices());
    // Embedded renderers set an atmosphere of their own, so the flat one is set again only after
    // them. Two plain batches, an embedded one and a plain one set it twice.
    bool viewIsFlat = false;
    for (const OverlayPainter::Batch& batch : painter.Batches()) {
        m_Device.Aim(screen, whole, batch.clip.value_or(whole));
        if (!batch.renderers.empty()) {
            DrawEmbedded(batch, flat);
            viewIsFlat = false;
            continue;
        }
        if (!std::exchange(viewIsFlat, true))
            m_Device.SetAtmosphere(Atmosphere::Studio(flat));
        m_Device.DrawOverlay(batch.texture, batch.indices);
    }
}

void FrameDrawer::DrawEmbedded(const OverlayPainter::Batch& batch, const View& flat) {
    View view = flat;
    // Points go from the renderers' world to pixels first, then from pixels to clip space.
    view.viewProjection *= batch.worldToScreen;
    m_List.Begin(view);
    for (Renderer* renderer : batch.renderers)
        if (renderer->IsRunning())
            renderer->Submit(m_List);
    m_List.Finish();
    if (m_List.Items().empty())
        return;
    // Clears only the depth, so that what was drawn before cannot hide these renderers.
    m_Device.Clear(std::nullopt);
    m_Device.SetAtmosphere(Atmosphere::Studio(view));
    m_Device.Draw(m_List);
}

} // namespace Engine
