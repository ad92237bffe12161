#include "app/Game.h"

#include "app/ComponentTypes.h"
#include "core/Keys.h"
#include "engine/scene/Scenes.h"

namespace Quoril {

Game::Game(const Engine::RuntimeOptions& options) : m_Runtime(options) {
    RegisterComponentTypes();
    Engine::Scenes::Load(Keys::InitScene);
}

} // namespace Quoril
