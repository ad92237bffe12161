#include "engine/runtime/EngineTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Type.h"

namespace Engine {

void RegisterEngineTypes() {
    RegisterPhysicsTypes();
    Register<AudioSource>("AudioSource");
}

} // namespace Engine
