/// The steps that prepare a sprite or a letter for the atlas.
#pragma once

#include "engine/math/Box2.h"
#include "engine/render/assets/Bitmap.h"
#include "engine/text/Font.h"

namespace Engine::Pictures {

/// The letter in white, thickened by `outline` pixels, with the same clear margin on every side.
Bitmap FromLetter(const Font::Coverage& letter, float outline);

/// With its outermost pixels repeated once all round, so that filtering never reaches a neighbour in the atlas.
Bitmap Framed(const Bitmap& picture);

Bitmap Halved(const Bitmap& picture);

void Grey(Bitmap& picture);

/// Nothing shows in this part, given in fractions from the top left.
bool IsClear(const Bitmap& picture, const Box2& part);

} // namespace Engine::Pictures
