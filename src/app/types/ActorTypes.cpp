#include "app/ComponentTypes.h"

#include "engine/scene/Type.h"

namespace Quoril {

using Engine::Register;

void RegisterActorTypes() {}

} // namespace Quoril
