/*
 * Builds the engine's services, drives them through one frame at a time and takes them down again.
 * The services sit in one struct whose members are constructed from top to bottom and destroyed in
 * reverse, so the order of declaration is an order of dependence. Step takes them through a fixed
 * sequence in which later stages build on what earlier ones did to the scene.
 */
#include "engine/runtime/Runtime.h"

#include "engine/animation/Animations.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/lighting/RenderSettings.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "engine/text/Localization.h"
#include "engine/tween/TweenPool.h"
#include "engine/ui/Ui.h"

namespace Engine {
namespace {

// Raises each axis on its own: 800x2000 with a smallest screen of 1024x768 becomes 1024x2000.
glm::ivec2 ScreenSize(const RuntimeOptions& options) {
    const glm::ivec2 size = glm::max(options.screenSize, options.smallestScreen);
    if (size != options.screenSize)
        Log::Warning("The window cannot be smaller than {}x{}: it opens at {}x{} instead of {}x{}",
                     options.smallestScreen.x, options.smallestScreen.y, size.x, size.y, options.screenSize.x,
                     options.screenSize.y);
    return size;
}

} // namespace

/// Each service may use those above it.
struct Runtime::Services {
    explicit Services(const RuntimeOptions& given) : options(given) {}

    // A copy, declared first because the initialisers below read it.
    RuntimeOptions options;
    DataDirectory dataDirectory{options.dataDirectory};
    Log::File log{DataDirectory::Path() / DataDirectory::LogName};
    Preferences preferences{DataDirectory::Path(), options.preferencesOpened};
    Resources resources{options.contentFolders};
    Settings settings{options.settingsFile};
    Application application{options.browser};
    Time time{options.calendar};
    Random random{options.seed};
    Screen screen{ScreenSize(options)};
    Input input;
    Localization localization{options.language};
    Audio audio{options.soundDevice};
    Physics physics;
    Ui ui;
    RenderWorld renderWorld;
    TweenPool tweens;
    Animations animations;
    Scheduler scheduler;
    Scenes scenes;
    RenderSettings renderSettings;
};

Runtime::Runtime(const RuntimeOptions& options) : m_Services(std::make_unique<Services>(options)) {
    RegisterEngineTypes();
    Scenes::Unloaded().Subscribe([] { Ui::LeaveScene(); });
}

Runtime::~Runtime() {
    // Everything here runs while all services still stand, so that whatever is called as the game
    // ends and the scenes are cleared can use them. The members are destroyed only after this
    // body.
    Application::Ending().Raise();
    m_Services->scheduler.DropRoutines();
    m_Services->scenes.Clear();
}

void Runtime::Step(float seconds, const std::function<void()>& draw) {
    Services& services = *m_Services;
    services.time.BeginFrame(seconds);
    services.scenes.BeginFrame();
    services.input.BeginFrame();
    services.ui.RoutePointers();
    // The one delta that physics, updates and late updates of this frame share.
    const float delta = Time::Delta();

    services.physics.Advance(delta, services.scheduler);

    services.scheduler.Update(delta);

    services.scheduler.ResumeRoutines();
    services.tweens.Update();

    services.animations.Update();

    services.scheduler.LateUpdate(delta);
    services.ui.Settle();

    if (draw) {
        services.ui.PrepareToPaint();
        draw();
    }

    // The closing work is done in every frame, also in one without a picture.
    services.scheduler.EndFrame();
    services.audio.EndFrame();
    services.scenes.EndFrame();
    services.preferences.EndFrame();
}

} // namespace Engine
