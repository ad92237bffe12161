#include "engine/platform/Window.h"

#include "engine/base/Failure.h"
#include "engine/base/Screen.h"
#include "engine/render/drawing/FrameDrawer.h"

#include <SDL.h>

#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Engine {
namespace {

constexpr int HardwareSamples = 4;

/// The software rasteriser takes and frees megabytes in every frame. Left to itself, malloc would hand them back to
/// the system each time and have them zeroed again, which triples the frame's cost.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int MiB = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 16 * MiB);
    mallopt(M_TRIM_THRESHOLD, 48 * MiB);
#endif
}

} // namespace

struct Window::Video {
    explicit Video(bool offscreen) {
        if (offscreen)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // Finding no display, SDL falls back on a driver that shows nothing.
        const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
        const bool unseen = (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
        if (started && !unseen)
            return;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Failure("There is no display to open a window on. Start the game from a desktop session, "
                      "or set DISPLAY or WAYLAND_DISPLAY.");
    }

    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// A hidden window with a current context; `context` is null if either could not be had.
struct Window::Surface {
    Surface(const WindowOptions& options, int samples) {
        for (const auto& [attribute, value] :
             {std::pair<SDL_GLattr, int>{SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
              {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
              {SDL_GL_CONTEXT_MINOR_VERSION, 0},
              {SDL_GL_RED_SIZE, 8},
              {SDL_GL_GREEN_SIZE, 8},
              {SDL_GL_BLUE_SIZE, 8},
              {SDL_GL_DEPTH_SIZE, 24},
              // Unused, but it gives the window a depth buffer of a format that a framebuffer can have as well.
              {SDL_GL_STENCIL_SIZE, 8},
              {SDL_GL_MULTISAMPLEBUFFERS, samples > 0},
              {SDL_GL_MULTISAMPLESAMPLES, samples}})
            SDL_GL_SetAttribute(attribute, value);
        const glm::ivec2 size = options.offscreen ? options.size : glm::max(options.size, SmallestSize);
        window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                      size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN));
        if (window)
            context.reset(SDL_GL_CreateContext(window.get()));
    }

    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

Window::Window(const WindowOptions& options)
    : m_Video(std::make_unique<Video>(options.offscreen)), m_Offscreen(options.offscreen) {
    KeepFreedMemory();
    const auto open = [&](int samples) {
        m_Surface.reset();
        m_Surface = std::make_unique<Surface>(options, samples);
        return m_Surface->context != nullptr;
    };
    // Only a context can tell whether there is a graphics card to smooth the edges.
    if (open(0) && !options.offscreen && !Device::DrawsInSoftware() && !open(HardwareSamples))
        open(0);
    if (!m_Surface->context)
        throw Failure(fmt::format("The graphics driver offers no OpenGL ES 3.0 ({}). Install your graphics card's "
                                  "driver, or Mesa's software one (on Debian: libegl-mesa0 and libgl1-mesa-dri).",
                                  SDL_GetError()));
    Log::Message("Drawing with {}", Device::DriverName());
    m_InSoftware = Device::DrawsInSoftware();
    // The main loop keeps the frame rate; waiting for the display as well would halve it now and then.
    SDL_GL_SetSwapInterval(0);
    m_Drawer = std::make_unique<FrameDrawer>();

    SDL_Window* window = m_Surface->window.get();
    glm::ivec2 size = options.size;
    if (!options.offscreen) {
        SDL_SetWindowMinimumSize(window, SmallestSize.x, SmallestSize.y);
        SDL_ShowWindow(window);
        SetFullscreen(options.fullscreen);
        SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    }
    Screen::Resize(size);
}

Window::~Window() = default;

void Window::SetIcon(const Bitmap& icon) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(icon.pixels.data()), icon.size.x, icon.size.y, 32,
                                           icon.size.x * int{sizeof(Rgba)}, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_Surface->window.get(), surface);
    SDL_FreeSurface(surface);
}

bool Window::IsFullscreen() const { return (SDL_GetWindowFlags(m_Surface->window.get()) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(m_Surface->window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::KeepScreenLit(bool lit) {
    if (lit)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

FrameStats Window::Draw() { return m_Drawer->Draw(); }

void Window::Finish() { glFinish(); }

void Window::Present(std::optional<std::chrono::steady_clock::time_point> notBefore) {
    // A graphics card goes on drawing while the next frame is worked out, and is not waited for.
    const bool paced = notBefore && (m_InSoftware || m_Offscreen);
    if (m_Offscreen || paced)
        Finish();
    if (paced)
        std::this_thread::sleep_until(*notBefore);
    if (!m_Offscreen)
        SDL_GL_SwapWindow(m_Surface->window.get());
}

Bitmap Window::Screenshot() { return m_Drawer->Capture(); }

} // namespace Engine
