/*
 * Computes the coefficients of the filter, and runs it over a buffer while its frequency follows a
 * curve.
 */
#include "bake/sound/dsp/Filter.h"

#include <algorithm>

namespace Bake::Sound {

namespace {

constexpr double HighestFrequency = 0.45 * Rate;
// Tuning costs a tangent and often a power, too much for each sample.
constexpr std::size_t SamplesPerTuning = 16;

} // namespace

void Filter::Tune(double frequency, double sharpness) {
    // The tangent grows without bound towards half the sample rate, so the frequency is held below
    // that.
    m_Step = std::tan(std::numbers::pi * std::min(frequency, HighestFrequency) / Rate);
    m_Damping = 1 / sharpness;
    m_Scale = 1 / (1 + m_Step * (m_Damping + m_Step));
}

void Sweep(Samples& samples, Filter::Pass pass, const Curve& frequency, double sharpness) {
    Filter filter(pass);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Tuning changes the coefficients but not the filter's state, so the sound runs on without
        // a break.
        if (i % SamplesPerTuning == 0)
            filter.Tune(frequency.FrequencyAt(Progress(i, samples.size())), sharpness);
        samples[i] = filter(samples[i]);
    }
}

} // namespace Bake::Sound
