/// The names that content gives to places in a rectangle.
#pragma once

#include "engine/math/Box2.h"

namespace Engine {

class Reader;

/// Anchors as fractions of a rectangle: a name such as "topLeft" or "stretch", [x, y], or [left, bottom, right, top].
Box2 ReadAnchors(const Reader& reader);

/// One point as fractions of a rectangle: a name such as "center" or "topLeft", or [x, y].
Vec2 ReadPlace(const Reader& reader);

} // namespace Engine
