/// The older entry screen, which leads to the town, or to the hero selection for a player without a hero.
#pragma once

#include "core/Common.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace Quoril {

class Login : public Engine::Component {
public:
    static void Describe(Engine::Type<Login>& type);

    /// Opens the list of areas.
    void PressChangeArea();
    /// Closes the list, and shows the pressed button's text as the chosen area.
    void PressAreaBtn(const Engine::Component& PABtn);
    void PressEnter();

    void OnStart() override;

private:
    Engine::Routine loadScene(std::string_view name);

    Ref<Engine::Camera> cam3dobj, cam2dobj;
};

} // namespace Quoril
