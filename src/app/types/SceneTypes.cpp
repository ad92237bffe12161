#include "app/ComponentTypes.h"

#include "engine/scene/Type.h"

namespace Quoril {

using Engine::Register;

void RegisterSceneTypes() {}

} // namespace Quoril
