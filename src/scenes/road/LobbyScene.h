/// The controller of the town's scene: it clears what a battle left behind, and keeps clocks and sounds going.
#pragma once

#include "core/Common.h"

namespace Quoril {

class LobbyScene : public Engine::Component {
public:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate(float delta) override;
};

} // namespace Quoril
