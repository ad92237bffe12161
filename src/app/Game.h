/// The whole game, started and ready to run frames. The player's program and the playtests differ only in who steps it.
#pragma once

#include "engine/runtime/Runtime.h"

namespace Quoril {

class Game {
public:
    /// The first scene opens in the first frame.
    explicit Game(const Engine::RuntimeOptions& options);

    void Step(float seconds, const std::function<void()>& draw = {}) { m_Runtime.Step(seconds, draw); }

private:
    Engine::Runtime m_Runtime;
};

} // namespace Quoril
