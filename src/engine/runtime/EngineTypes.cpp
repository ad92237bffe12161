/*
 * Registers the component types of rendering, animation, physics and UI through one function each,
 * and AudioSource directly under its name, when Runtime is constructed.
 */
#include "engine/runtime/EngineTypes.h"

#include "engine/animation/Animations.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Ui.h"

namespace Engine {

void RegisterEngineTypes() {
    RegisterRenderTypes();
    RegisterAnimationTypes();
    RegisterPhysicsTypes();
    RegisterUiTypes();
    Register<AudioSource>("AudioSource");
}

} // namespace Engine
