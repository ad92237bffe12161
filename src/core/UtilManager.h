/// A component that lasts for the whole run, for routines that belong to no scene.
#pragma once

#include "engine/scene/Component.h"

namespace Quoril {

class UtilManager : public Engine::Component {
public:
    static UtilManager& Instance();
};

} // namespace Quoril
