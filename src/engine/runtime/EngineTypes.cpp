#include "engine/runtime/EngineTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Type.h"

namespace Engine {

void RegisterEngineTypes() { Register<AudioSource>("AudioSource"); }

} // namespace Engine
