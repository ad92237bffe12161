/*
 * Puts samples through a fixed chain of steps, each taking its options off the line and changing
 * the samples in place. A step whose options are absent mostly leaves the sound alone, but the
 * envelope step still smooths both ends.
 */
#include "bake/sound/effect/Shape.h"

#include "bake/sound/dsp/Filter.h"
#include "bake/sound/dsp/Reverb.h"

#include <algorithm>

namespace Bake::Sound {

namespace {

constexpr double ShortestAttack = 0.0005;
constexpr double ClickFreeEnd = 0.008;

void Retime(Samples& samples, Line& line) {
    // Speed comes first, so the cut counts seconds of the retimed sound: 2 s at speed 2 cut to 0.5
    // keeps 0.5 s, fading over the last 0.25.
    if (const double speed = line.TakeNumber("speed", 1, 0.1, 10); speed != 1)
        samples = Resampled(samples, speed);
    if (const std::size_t cut = SampleCount(line.TakeNumber("cut", 0, 0, 30)); cut > 0 && cut < samples.size()) {
        samples.resize(cut);
        FadeOut(samples, Seconds(cut) / 2);
    }
}

void ApplyFilters(Samples& samples, Line& line) {
    using enum Filter::Pass;
    const double sharpness = line.TakeNumber("q", Filter::Flat, 0.3, 60);
    for (const auto& [key, pass] : {std::pair{"highpass", High}, {"band", Band}, {"lowpass", Low}})
        if (const std::optional<Curve> frequency = line.TakePositiveCurve(key))
            Sweep(samples, pass, *frequency, sharpness);
}

void Flutter(Samples& samples, Line& line) {
    const std::optional<Curve> rate = line.TakePositiveCurve("tremolo");
    if (!rate)
        return;
    // Taken only with a tremolo, so a lone "depth" stays on the line.
    const double depth = line.TakeNumber("depth", 0.7, 0, 1);
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Summed step by step, so that a changing rate bends the wave without jumps.
        phase += rate->FrequencyAt(Progress(i, samples.size())) / Rate;
        samples[i] *= 1 - depth * (0.5 + 0.5 * std::cos(Turn * phase));
    }
}

void ApplyEnvelope(Samples& samples, Line& line) {
    const Curve envelope = line.TakeCurve("env").value_or(1);
    const double fall = line.TakeNumber("fall", 0, 0, 120);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double progress = Progress(i, samples.size());
        // Squared, so that a straight line swells and fades as the ear expects.
        samples[i] *= std::pow(envelope.At(progress), 2) * Gain(-fall * progress);
    }
    FadeIn(samples, line.TakeNumber("attack", ShortestAttack, 0, 30));
    // A 10 ms sound fades over its last 5 ms, not 8.
    FadeOut(samples, std::min(ClickFreeEnd, Seconds(samples.size()) / 2));
}

void Distort(Samples& samples, Line& line) {
    const double drive = line.TakeNumber("drive", 0, 0, 50);
    // Dividing by the peak makes a drive act alike on quiet and loud sounds.
    const double peak = Peak(samples);
    if (drive > 0 && peak > 0)
        for (float& sample : samples)
            sample = std::tanh(drive * sample / peak);
}

void AddRoom(Samples& samples, Line& line) {
    if (const double amount = line.TakeNumber("reverb", 0, 0, 4); amount > 0)
        MixInto(samples, Reverberate(samples, line.TakeNumber("room", 0.8, 0.1, 8)).front(), 0, amount);
}

} // namespace

// The order matters: the envelope spans the sound as cut, distortion follows its swells, and the
// room comes last so that its echo outlasts the fades.
void Shape(Samples& samples, Line& line) {
    for (const auto step : {Retime, ApplyFilters, Flutter, ApplyEnvelope, Distort, AddRoom})
        step(samples, line);
}

} // namespace Bake::Sound
