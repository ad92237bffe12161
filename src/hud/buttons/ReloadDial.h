/// The shade and the seconds that lie over a button while it cools down.
#pragma once

#include "core/Common.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quoril {

/// Hides both when no time is left.
void ShowReload(Engine::Image& shade, Engine::Text& seconds, float timeLeft, float wholeTime);

} // namespace Quoril
