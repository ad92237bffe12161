/// Lets a finger turn a hero's model, which answers with a call and shows off its blows.
#pragma once

#include "core/Common.h"

namespace Engine {
class ClipPlayer;
} // namespace Engine

namespace Quoril {

class TouchRotateRole : public Engine::Component {
public:
    /// With SelectRole it answers only while it stands on the place tagged "Cube2".
    enum class RotateState { None, SelectRole };

    static void Describe(Engine::Type<TouchRotateRole>& type);

    void OnStart() override;
    void OnUpdate(float delta) override;

private:
    bool AnswersTouches() const;
    void ShowOff();

    Ref<Engine::ClipPlayer> anim;
    RotateState rs = RotateState::None;
};

} // namespace Quoril
