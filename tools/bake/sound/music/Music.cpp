/*
 * Evens out the loudness of each part, places it between left and right, and sends a share of all
 * parts to one common room.
 */
#include "bake/sound/music/Music.h"

#include "bake/sound/dsp/Filter.h"
#include "bake/sound/dsp/Loudness.h"
#include "bake/sound/dsp/Reverb.h"

namespace Bake::Sound {

namespace {

constexpr double Rumble = 32;

} // namespace

Channels RenderMusic(const Score& score) {
    SoundFont font;
    Channels mix(2);
    Samples room;
    for (const auto& [name, part] : score.parts) {
        const Samples played = font.Play(*part.instrument, part.notes);
        const double gain = Gain(part.level) / Loudness(played);
        // Pan -1 gives angle 0, all left; pan 0 gives 0.707 on both sides, so the power stays
        // constant.
        const double angle = (part.pan + 1) * Turn / 8;
        MixInto(mix[0], played, 0, gain * std::cos(angle));
        MixInto(mix[1], played, 0, gain * std::sin(angle));
        MixInto(room, played, 0, gain * part.reverb);
    }

    const Channels echo = Reverberate(room, score.room);
    for (std::size_t side = 0; side < mix.size(); ++side) {
        MixInto(mix[side], echo[side]);
        // Filtered before folding, so the tail is included.
        Sweep(mix[side], Filter::Pass::High, Rumble);
        if (score.loops)
            FoldTail(mix[side], SampleCount(score.seconds));
    }
    if (!score.loops)
        TrimTail(mix);
    return mix;
}

} // namespace Bake::Sound
