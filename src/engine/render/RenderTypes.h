/// Makes the drawing components known to content.
#pragma once

namespace Engine {

void RegisterRenderTypes();

} // namespace Engine
