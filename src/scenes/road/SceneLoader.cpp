/*
 * Registers two methods by name; both pass the scene name to ResetScene::LoadLevel and differ in
 * its flag.
 */
#include "scenes/road/SceneLoader.h"

#include "engine/scene/Type.h"

namespace Quoril {

void SceneLoader::Describe(Engine::Type<SceneLoader>& type) {
    type.Method("LoadWithLoadingScene", &SceneLoader::LoadWithLoadingScene);
    type.Method("LoadDirectly", &SceneLoader::LoadDirectly);
}

} // namespace Quoril
