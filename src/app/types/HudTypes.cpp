#include "app/ComponentTypes.h"

#include "engine/scene/Type.h"
#include "hud/bars/MonHpBar.h"

namespace Quoril {

using Engine::Register;

void RegisterHudTypes() { Register<MonHpBar>("MonHpBar"); }

} // namespace Quoril
