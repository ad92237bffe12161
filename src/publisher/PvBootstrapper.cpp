/*
 * Builds the root inactive so that `app` is filled in before activation; PvManager::OnCreate
 * already reads the test flag.
 */
#include "publisher/PvBootstrapper.h"

#include "engine/scene/Template.h"
#include "publisher/PvManager.h"

namespace Plenvo {

void PvBootstrapper::ExecutePvManager(AppInfo app) {
    Node& root = Engine::Resources::Require<Engine::Template>("PvManager")->InstantiateInactive();
    root.Get<PvManager>()->app = std::move(app);
    root.SetActive(true);
}

} // namespace Plenvo
