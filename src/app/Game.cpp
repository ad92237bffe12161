#include "app/Game.h"

#include "app/ComponentTypes.h"
#include "app/Version.h"
#include "core/Keys.h"
#include "engine/scene/Scenes.h"
#include "publisher/PvBootstrapper.h"

namespace Quoril {

namespace {

#ifdef NDEBUG
constexpr bool IsTestBuild = false;
#else
constexpr bool IsTestBuild = true;
#endif

} // namespace

Game::Game(const Engine::RuntimeOptions& options) : m_Runtime(options) {
    RegisterComponentTypes();
    Plenvo::PvBootstrapper::ExecutePvManager(
        {.productName = "Quoril", .version = Version, .identifier = "com.plenvo.quoril", .isTestBuild = IsTestBuild});
    Engine::Scenes::Load(Keys::InitScene);
}

} // namespace Quoril
