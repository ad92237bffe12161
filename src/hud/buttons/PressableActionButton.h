/// A battle button that is pressed by a tap or by the release of its key.
#pragma once

#include "core/Common.h"
#include "engine/input/Key.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Quoril {

class PressableActionButton : public Engine::Component {
public:
    static void Describe(Engine::Type<PressableActionButton>& type);

    virtual bool IsReloading() const = 0;
    virtual void CallPressed() = 0;

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(float delta) final;

protected:
    virtual void UpdateAdditionLogic(float /*delta*/) {}

    Ref<Engine::Button> m_Button;

private:
    Engine::Key _alternativeKey = Engine::Key::None;
};

} // namespace Quoril
