/// The rush button. It only mirrors the cool-down, which the hero's controller keeps.
#pragma once

#include "hud/buttons/PressableActionButton.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quoril {

class RushButton : public PressableActionButton {
public:
    static void Describe(Engine::Type<RushButton>& type);

    bool IsReloading() const override;
    void CallPressed() override { Pressed.Raise(); }

    Engine::Event<> Pressed;

private:
    void UpdateAdditionLogic(float delta) override;

    Ref<Engine::Image> _reloadImage;
    Ref<Engine::Text> _reloadText;
};

} // namespace Quoril
