/// Lets a button change the scene.
#pragma once

#include "scenes/ResetScene.h"

namespace Quoril {

class SceneLoader : public Engine::Component {
public:
    static void Describe(Engine::Type<SceneLoader>& type);

    void LoadWithLoadingScene(std::string_view name) { ResetScene::LoadLevel(name, true); }
    void LoadDirectly(std::string_view name) { ResetScene::LoadLevel(name, false); }
};

} // namespace Quoril
