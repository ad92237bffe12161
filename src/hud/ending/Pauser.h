/// Stops the game behind the pause panel, and lets it go on.
#pragma once

#include "core/Common.h"

namespace Quoril {

class Pauser : public Engine::Component {
public:
    static void Describe(Engine::Type<Pauser>& type);

    void PressPause();

private:
    Ref<Node> _pausePanel;
    /// A pause may fall into slow motion, which then goes on.
    float m_ResumeScale = 1;
};

} // namespace Quoril
