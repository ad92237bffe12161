/// The engine's everyday names, which the game uses without their prefix.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/content/Resources.h"
#include "engine/math/Color.h"
#include "engine/scene/Node.h"

namespace Engine {
class Template;
} // namespace Engine

namespace Quoril {

namespace Log = Engine::Log;
using Engine::Asset;
using Engine::Color;
using Engine::Node;
using Engine::Quat;
using Engine::Ref;
using Engine::Vec2;
using Engine::Vec3;

} // namespace Quoril
