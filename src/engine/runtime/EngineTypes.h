/// The list of the engine's own component types.
#pragma once

namespace Engine {

void RegisterEngineTypes();

} // namespace Engine
