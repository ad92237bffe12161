/// A piece of music read from its recipe: every part with all its notes.
#pragma once

#include "bake/sound/Recipe.h"
#include "bake/sound/SoundFont.h"

namespace Bake::Sound {

struct Part {
    const Instrument* instrument;
    /// In decibels. Parts at the same level are equally loud, whatever their instruments.
    double level;
    /// From -1, left, to 1, right.
    double pan;
    double reverb;
    /// The lowest key of its chords and of their roots.
    int low;
    /// The share of its written length for which a note is held.
    double hold;
    std::vector<Note> notes;
};

struct Score {
    static Score Read(const Block& block);

    std::map<std::string, Part> parts;
    double seconds = 0;
    /// How long the room rings.
    double room = 0;
    bool loops = true;
};

} // namespace Bake::Sound
