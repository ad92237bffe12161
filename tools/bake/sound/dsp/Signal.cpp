/*
 * Measures, scales, mixes, resamples, fades and trims buffers of samples. Except for Peak and
 * Resampled, the functions change the buffer they are given, and some also change its length.
 */
#include "bake/sound/dsp/Signal.h"

#include <algorithm>

namespace Bake::Sound {

namespace {

constexpr double InaudibleBelowPeak = -52;
constexpr double TrimFade = 0.02;

} // namespace

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

void Scale(Samples& samples, double gain) {
    for (float& sample : samples)
        sample *= gain;
}

// The target grows when the source reaches past its end, with silence in any gap, and never
// shrinks. The source must not lie in the target, whose memory may move.
void MixInto(Samples& target, std::span<const float> source, std::size_t start, double gain) {
    target.resize(std::max(target.size(), start + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i)
        target[start + i] += source[i] * gain;
}

// Reads between neighbouring samples along straight lines. `speed` must be above 0 or the loop
// would not end. At speed 2, five samples give two, from the places 0 and 2.
Samples Resampled(std::span<const float> samples, double speed) {
    Samples result;
    // Adding 1 on the left keeps index + 1 in range and avoids subtracting from the size of an
    // empty buffer.
    for (double place = 0; place + 1 < samples.size(); place += speed) {
        const auto index = static_cast<std::size_t>(place);
        result.push_back(std::lerp(samples[index], samples[index + 1], place - index));
    }
    return result;
}

void FadeIn(Samples& samples, double seconds) {
    const std::size_t count = std::min(SampleCount(seconds), samples.size());
    for (std::size_t i = 0; i < count; ++i)
        samples[i] *= Progress(i, count);
}

void FadeOut(Samples& samples, double seconds) {
    // A sound shorter than the fade is faded over its whole length.
    const std::size_t count = std::min(SampleCount(seconds), samples.size());
    for (std::size_t i = 0; i < count; ++i)
        samples[samples.size() - 1 - i] *= Progress(i, count);
}

void TrimTail(Channels& channels) {
    std::size_t length = 0;
    for (const Samples& samples : channels) {
        // The floor is relative to each channel's own peak. In a silent channel no sample lies
        // above it, so it adds nothing to the length.
        const double floor = Peak(samples) * Gain(InaudibleBelowPeak);
        const auto last =
            std::find_if(samples.rbegin(), samples.rend(), [floor](float s) { return std::abs(s) > floor; });
        // All channels are cut at the one that stays audible longest, which keeps them equally
        // long.
        length = std::max<std::size_t>(length, samples.rend() - last);
    }
    for (Samples& samples : channels) {
        // The fade lies after the last audible sample and leaves it untouched. A buffer that is
        // too short for it is filled up with silence.
        samples.resize(length + SampleCount(TrimFade));
        FadeOut(samples, TrimFade);
    }
}

// Adds what lies past `length` onto the beginning, so that a loop carries its own tail. With a
// length of 100, the samples 100 and 200 both go to 0. The length must be above 0 if there are
// samples.
void FoldTail(Samples& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

} // namespace Bake::Sound
