/// Finds each number that pops up in the world a place where it can be read whole all the way up: on the screen,
/// below its top row, and clear of the numbers still rising, of the player's hero and of the widgets that want none
/// over them.
#pragma once

#include "core/Common.h"

namespace Quoril {

class NumEff;

class NumberPlacer {
public:
    /// Forgets the numbers shown so far; a battle calls it when it starts.
    static void Reset();

    /// Moves a number that has just been given its value as little as it can: up, as though stacked on the ones that
    /// it would cover, or to a side, and down only when nothing else will do.
    static void Place(NumEff& number);
};

} // namespace Quoril
