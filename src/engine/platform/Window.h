/// The game's window with its OpenGL ES context. Without a Window the game runs all the same, unseen.
#pragma once

#include "engine/render/assets/Bitmap.h"
#include "engine/render/drawing/FrameStats.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

class FrameDrawer;

struct WindowOptions {
    std::string title;
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    /// Draws without a display.
    bool offscreen = false;
};

/// It is made while a Runtime exists, and gives the Screen its first size. PumpWindowEvents reads its events.
class Window {
public:
    /// A window on a display neither opens nor can be made narrower or lower than this. Below it the smallest letters
    /// of the interface, 16 reference units high, would come out smaller than Inspection::SmallestReadable.
    static constexpr glm::ivec2 SmallestSize{640, 480};

    /// Throws a Failure when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetIcon(const Bitmap& icon);
    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    /// Keeps the screen from going dark or locking while the window is open, or lets it.
    void KeepScreenLit(bool lit);

    /// Draws the scene; it is the `draw` of Runtime::Step.
    FrameStats Draw();
    /// Waits until the picture is drawn: a graphics card, or a software rasteriser's threads, may still be at it.
    void Finish();
    /// Shows what was drawn. Offscreen it waits until the picture is finished. Given a time, a software rasteriser
    /// finishes the picture first and shows it no sooner than then: the time its filling takes varies from frame to
    /// frame far more than handing it over does, so the pictures come evenly. Offscreen it waits for that time too.
    void Present(std::optional<std::chrono::steady_clock::time_point> notBefore = std::nullopt);
    /// Draws the scene at the Screen's size, with smooth edges, and reads it back.
    Bitmap Screenshot();

private:
    struct Video;
    struct Surface;

    std::unique_ptr<Video> m_Video;
    std::unique_ptr<Surface> m_Surface;
    std::unique_ptr<FrameDrawer> m_Drawer;
    bool m_Offscreen;
    bool m_InSoftware = false;
};

} // namespace Engine
