/// The controller of the stage map's scene.
#pragma once

#include "core/Common.h"

namespace Quoril {

class PushMapScene : public Engine::Component {
public:
    void OnStart() override;
};

} // namespace Quoril
