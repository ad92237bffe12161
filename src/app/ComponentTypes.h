/// The list of the game's component types: what content may name. Each part of the game has its list in types/.
#pragma once

namespace Quoril {

void RegisterComponentTypes();

void RegisterCoreTypes();
void RegisterActorTypes();
void RegisterCombatantTypes();
void RegisterSceneTypes();
void RegisterHudTypes();
void RegisterLobbyTypes();
void RegisterTownTypes();
void RegisterNetTypes();
void RegisterPublisherTypes();

} // namespace Quoril
