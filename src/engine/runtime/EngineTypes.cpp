#include "engine/runtime/EngineTypes.h"

namespace Engine {

void RegisterEngineTypes() {}

} // namespace Engine
