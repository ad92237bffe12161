/*
 * Calls the nine registration lists in turn; Game does this before it loads the first scene.
 */
#include "app/ComponentTypes.h"

namespace Quoril {

void RegisterComponentTypes() {
    RegisterCoreTypes();
    RegisterActorTypes();
    RegisterCombatantTypes();
    RegisterSceneTypes();
    RegisterHudTypes();
    RegisterLobbyTypes();
    RegisterTownTypes();
    RegisterNetTypes();
    RegisterPublisherTypes();
}

} // namespace Quoril
