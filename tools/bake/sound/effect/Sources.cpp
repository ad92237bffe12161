/*
 * Makes the raw samples for a layer, with one function for each kind of sound, found by the name
 * that starts the line. Each function reads its own options, and leaves the shaping ones for the
 * caller. Named choices come from constant tables, where an unknown name fails the line. Levels
 * differ freely between sources, because the effect renderer evens them out afterwards.
 */
#include "bake/sound/effect/Sources.h"

#include "bake/sound/SoundFont.h"
#include "bake/sound/effect/Voice.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Bake::Sound {

namespace {

// Finds the row named by the line's second word. The reference points into the table itself, so
// the table must outlive it.
template <class Row, std::size_t Count>
const Row& Choose(const Row (&rows)[Count], const Line& line, std::string_view what) {
    const std::string& name = line.Word(1, fmt::format("a {}", what));
    const Row* found = std::ranges::find(rows, name, &Row::name);
    if (found == std::end(rows))
        line.Fail(fmt::format("there is no {} \"{}\"", what, name));
    return *found;
}

double TakeLength(Line& line) { return line.TakeNumber("length", 0.3, 0.001, 30); }

Curve TakePitch(Line& line) { return line.TakePositiveCurve("pitch").value_or(440); }

/// White noise with so much of itself added after smoothing below 16 Hz, 260 Hz and 4 kHz.
struct NoiseColour {
    std::string_view name;
    double white;
    std::array<double, 3> smoothed;
};

// The share of each smoothed value kept from one sample to the next. It depends on the sample
// rate: -ln(0.963) × 44100 / 2π gives about 265 Hz.
constexpr std::array NoiseMemory{0.99765, 0.963, 0.57};
constexpr NoiseColour NoiseColours[] = {
    {"white", 1, {0, 0, 0}}, {"pink", 0.18, {0.1, 0.3, 1.05}}, {"brown", 0, {0.1, 0.3, 0}}};

Samples Noise(Line& line, Chance& chance) {
    const NoiseColour& colour = Choose(NoiseColours, line, "colour of noise");
    Samples samples(SampleCount(TakeLength(line)));
    std::array<double, 3> smoothed{};
    for (float& sample : samples) {
        // One draw feeds the white part and all three smoothed parts.
        const double white = chance.Signed();
        sample = white * colour.white;
        for (std::size_t n = 0; n < smoothed.size(); ++n)
            sample += smoothed[n] = smoothed[n] * NoiseMemory[n] + white * colour.smoothed[n];
    }
    return samples;
}

/// Tiny bursts of noise at random moments: fire, gravel, splinters, sparks.
Samples Crackle(Line& line, Chance& chance) {
    const Curve density = line.TakePositiveCurve("density").value_or(100);
    // A burst falls to 1/e within one grain: 0.002 s is about 88 samples.
    const double decay = std::exp(-1 / (line.TakeNumber("grain", 0.002, 0.0001, 0.1) * Rate));
    Samples samples(SampleCount(TakeLength(line)));
    // Starts half up, so that the sound is heard at once instead of waiting for the first burst.
    double burst = 0.5;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Density is bursts per second. With Unit spread evenly from 0 to 1, a density of 100
        // starts one in 441 samples on average.
        if (chance.Unit() * Rate < density.FrequencyAt(Progress(i, samples.size())))
            burst = std::max(burst, std::pow(chance.Unit(), 2));
        // Squaring favours weak bursts, and the maximum above keeps a weak one from cutting short
        // a strong one that still rings.
        burst *= decay;
        samples[i] = burst * chance.Signed();
    }
    return samples;
}

/// Rounds the jump at the start of a cycle, whose sharp corner would fold back as a whistle.
double Rounding(double phase, double step) {
    if (phase < step)
        return -std::pow(1 - phase / step, 2);
    return phase > 1 - step ? std::pow(1 + (phase - 1) / step, 2) : 0;
}

// At phase 0 the plain ramp gives -1 and the rounding -1, so the result is 0. Just before the wrap
// it also nears 0, and the jump is spread over a sample on either side.
double Saw(double phase, double step) { return 2 * phase - 1 - Rounding(phase, step); }

// The phase must lie from 0 up to 1; the step is the share of a cycle that one sample covers.
struct Wave {
    std::string_view name;
    double (*at)(double phase, double step);
};

// The square is one saw minus another half a cycle away: at phase 0.2 that is -0.6 - 0.4 = -1, at
// 0.7 it is 0.4 + 0.6 = 1. Both jumps are rounded by the saws.
constexpr Wave Waves[] = {
    {"sine", [](double phase, double) { return std::sin(Turn * phase); }},
    {"triangle", [](double phase, double) { return 1 - 4 * std::abs(std::fmod(phase + 0.25, 1) - 0.5); }},
    {"saw", Saw},
    {"square", [](double phase, double step) { return Saw(phase, step) - Saw(std::fmod(phase + 0.5, 1), step); }},
};

// Runs one oscillator whose pitch, bend, vibrato and modulation may all change over its length.
Samples Tone(Line& line, Chance&) {
    const Wave& wave = Choose(Waves, line, "wave");
    const Curve pitch = TakePitch(line);
    const Curve bend = line.TakeCurve("bend").value_or(0);
    const Curve vibrato = line.TakeCurve("vibrato").value_or(0);
    const double vibratoRate = line.TakeNumber("rate", 6);
    const Curve modulation = line.TakeCurve("fm").value_or(0);
    const double ratio = line.TakeNumber("ratio", 1.41);
    Samples samples(SampleCount(TakeLength(line)));
    double cycles = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double progress = Progress(i, samples.size());
        const double waver = vibrato.At(progress) * std::sin(Turn * vibratoRate * Seconds(i));
        // Bend and vibrato add up in semitones before becoming a factor, so a bend of 12 doubles
        // the pitch.
        const double step = pitch.FrequencyAt(progress) * Interval(bend.At(progress) + waver) / Rate;
        // Dividing by a full turn makes the modulation depth count in radians. It shifts the phase
        // only, and leaves the step as it was.
        const double phase = cycles + modulation.At(progress) * std::sin(Turn * cycles * ratio) / Turn;
        // Subtracting the floor also brings a negative phase, which modulation can cause, into the
        // range from 0 to 1.
        samples[i] = wave.at(phase - std::floor(phase), step);
        // Adding up steps keeps the wave unbroken while the pitch glides; multiplying time by the
        // current pitch would make it jump.
        cycles += step;
    }
    return samples;
}

/// The overtones of a struck object, as multiples of its pitch.
struct Material {
    std::string_view name;
    std::array<double, 6> overtones;
    /// How much fainter and shorter each overtone is than the one below.
    double damping;
};

constexpr Material Materials[] = {
    {"steel", {1, 1.47, 2.09, 2.56, 3.39, 4.61}, 0.12}, {"bar", {1, 2.76, 5.4, 8.93, 13.3, 18.6}, 0.45},
    {"bell", {1, 2, 2.4, 3, 4.07, 5.35}, 0.25},         {"glass", {1, 2.32, 4.25, 6.63, 9.38, 12.2}, 0.3},
    {"wood", {1, 1.83, 2.57, 3.9, 5.1, 6.7}, 0.4},      {"skin", {1, 1.59, 2.14, 2.3, 2.65, 2.92}, 0.35},
};

Samples Strike(Line& line, Chance& chance) {
    constexpr double DiedAway = -50;
    constexpr double HighestOvertone = 14000;
    const Material& material = Choose(Materials, line, "material");
    const double pitch = line.TakeNumber("pitch", 440, 20, HighestOvertone);
    Samples samples(SampleCount(TakeLength(line)));
    // The overtones must be listed in rising order, since the first one too high ends the loop.
    // The pitch's own limit ensures that the lowest always sounds.
    for (std::size_t n = 0; n < material.overtones.size() && pitch * material.overtones[n] <= HighestOvertone; ++n) {
        // The lowest stays in tune; the others are shifted a little at random, so that no two
        // strikes ring quite alike.
        const double frequency = pitch * material.overtones[n] * (n == 0 ? 1 : 1 + 0.01 * chance.Signed());
        // The loss per sample that brings the lowest tone to -50 dB at the end. For glass,
        // overtone 2 reaches -50 × 1.6 = -80 dB and starts at 0.7² = 0.49.
        const double decay = Gain(DiedAway * (1 + n * material.damping) / samples.size());
        double strength = std::pow(1 - material.damping, n);
        for (std::size_t i = 0; i < samples.size(); ++i, strength *= decay)
            samples[i] += strength * std::sin(Turn * frequency * Seconds(i));
    }
    return samples;
}

/// "note harp C5 E5 . G5+C6": one after another, a '+' joining those that sound together. A drum needs none.
Samples Notes(Line& line, Chance&) {
    const Instrument& instrument = Instrument::Named(line, 1);
    const double step = line.TakeNumber("step", 0.08, 0, 10);
    const double hold = line.TakeNumber("hold", 0.3, 0.01, 30);
    const double force = line.TakeNumber("force", 0.85, 0, 1);
    std::vector<Note> notes;
    if (instrument.drumKey)
        notes.push_back({0, hold, 0, force});
    // With the default step, "C5 E5 . G5+C6" starts notes at 0, 0.08 and twice at 0.24 s; the dot
    // only uses up time.
    for (std::size_t word = 2; word < line.Words().size(); ++word)
        for (const std::string_view name : Split(line.Words()[word], '+')) {
            if (const std::optional<int> key = KeyOf(name))
                notes.push_back({(word - 2) * step, hold, *key, force});
            else if (name != ".")
                line.Fail(fmt::format("\"{}\" is no note", name));
        }
    Channels mono{SoundFont().Play(instrument, notes)};
    TrimTail(mono);
    return mono.front();
}

Samples Speak(Line& line, Chance& chance) {
    const Utterance utterance{.sounds = line.Word(1, "something to say"),
                              .length = TakeLength(line),
                              .pitch = line.TakeNumber("pitch", 120, 20, 2000),
                              .tune = line.TakeCurve("tune").value_or(0),
                              .throat = line.TakeNumber("throat", 1, 0.4, 2),
                              .effort = line.TakeCurve("effort").value_or(0.5),
                              .breath = line.TakeCurve("breath").value_or(0.1),
                              .growl = line.TakeCurve("growl").value_or(0),
                              .vibrato = line.TakeCurve("vibrato").value_or(0)};
    // Must come before rendering, which looks up every letter without checking that it exists.
    if (const std::optional<char> letter = UnknownLetter(utterance.sounds))
        line.Fail(fmt::format("a voice cannot say '{}'", *letter));
    return RenderVoice(utterance, chance);
}

} // namespace

// The renderer asks here before it looks for a patch, so a patch named like a source is never
// reached.
Source FindSource(std::string_view name) {
    static const std::map<std::string_view, Source> sources = {
        {"noise", Noise}, {"crackle", Crackle}, {"tone", Tone}, {"strike", Strike}, {"note", Notes}, {"voice", Speak}};
    const auto found = sources.find(name);
    return found == sources.end() ? nullptr : found->second;
}

} // namespace Bake::Sound
