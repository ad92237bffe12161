/*
 * Measures loudness from the power of short overlapping moments, and limits peaks with a gain for
 * each sample. The measure weights the sound with two filters, drops the pauses and averages the
 * loudest part of the rest. The limiter finds the gain that each sample needs, smooths these gains
 * in both directions and applies them to all channels alike.
 */
#include "bake/sound/dsp/Loudness.h"

#include "bake/sound/dsp/Filter.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace Bake::Sound {

namespace {

constexpr std::size_t Block = Rate / 100;
constexpr std::size_t BlocksPerMoment = 10;
constexpr double BassCorner = 70;
constexpr double TrebleCorner = 1500;
constexpr double TrebleLift = 0.58;
/// A moment with less than this share of the loudest one's power is a pause.
constexpr double PausePower = 0.01;
constexpr double LoudestShare = 0.2;
constexpr double LimiterAttack = 0.002;
constexpr double LimiterRelease = 0.04;

std::vector<double> MomentPowers(std::span<const float> samples) {
    Filter bass(Filter::Pass::High, BassCorner, 0.5);
    Filter treble(Filter::Pass::High, TrebleCorner, 0.5);
    // The additional blocks take in the last, incomplete one and give even an empty sound one
    // moment, so that the result is never empty.
    std::vector<double> blocks(samples.size() / Block + BlocksPerMoment);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double heard = bass(samples[i]) + TrebleLift * treble(samples[i]);
        blocks[i / Block] += heard * heard;
    }
    std::vector<double> moments;
    // Each moment starts one block after the one before, so neighbours share nine of their ten
    // blocks.
    for (auto first = blocks.begin(); first <= blocks.end() - BlocksPerMoment; ++first)
        moments.push_back(std::accumulate(first, first + BlocksPerMoment, 0.0) / (Block * BlocksPerMoment));
    return moments;
}

/// Lets the gain recover only gradually in the direction of travel. The second lap carries it over the seam.
template <class Iterator>
void Ease(Iterator begin, Iterator end, double seconds) {
    // The share of the distance to 1 that the gain may regain with each sample. A drop takes
    // effect at once.
    const double recovery = 1 / (seconds * Rate);
    double gain = 1;
    for (int lap = 0; lap < 2; ++lap)
        for (Iterator it = begin; it != end; ++it)
            *it = gain = std::min<double>(*it, gain + (1 - gain) * recovery);
}

} // namespace

double Loudness(std::span<const float> samples) {
    std::vector<double> moments = MomentPowers(samples);
    std::ranges::sort(moments, std::greater());
    // In silence this is 0 and every moment counts as sounding, so the result is 0 and not a
    // division by zero.
    const double pause = moments.front() * PausePower;
    const auto sounding = std::ranges::count_if(moments, [pause](double power) { return power >= pause; });
    // Rounded up, so at least one moment is left: of 12 sounding moments, 2.4 becomes 3.
    const auto loudest = static_cast<std::size_t>(std::ceil(sounding * LoudestShare));
    return std::sqrt(std::accumulate(moments.begin(), moments.begin() + loudest, 0.0) / loudest);
}

double Loudness(const Channels& channels) {
    double sum = 0;
    for (const Samples& samples : channels)
        sum += Loudness(samples);
    return sum / channels.size();
}

// There must be at least one channel, and all must be of the same length.
void Limit(Channels& channels, double ceiling) {
    // One set of gains serves all channels, so that a peak on one side does not shift the sound to
    // the other. Each gain ends up as low as the loudest channel needs.
    Samples gains(channels.front().size(), 1);
    for (const Samples& samples : channels)
        for (std::size_t i = 0; i < gains.size(); ++i)
            if (std::abs(samples[i]) * gains[i] > ceiling)
                gains[i] = ceiling / std::abs(samples[i]);
    // The forward pass shapes the recovery after a peak, the backward pass the descent before it.
    // Neither raises a gain, so the peaks stay under the ceiling.
    Ease(gains.begin(), gains.end(), LimiterRelease);
    Ease(gains.rbegin(), gains.rend(), LimiterAttack);
    for (Samples& samples : channels)
        std::ranges::transform(samples, gains, samples.begin(), std::multiplies());
}

} // namespace Bake::Sound
