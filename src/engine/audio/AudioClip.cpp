/*
 * Opens a clip's file on demand to answer for it: the length is kept after the first success, the
 * levels are decoded afresh each time.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/OggFile.h"

namespace Engine {

namespace {

// Silence has no logarithm, so power stops at this floor, which reads as -120 dB.
constexpr double FaintestPower = 1e-12;
constexpr int WindowsPerSecond = 10;

float Decibels(double power) { return static_cast<float>(10 * std::log10(std::max(power, FaintestPower))); }

} // namespace

float AudioClip::Length() const {
    if (!m_Length)
        m_Length = OggFile(m_File).Length();
    return *m_Length;
}

AudioClip::Levels AudioClip::Measure() const {
    OggFile file(m_File);
    const std::vector<float> samples = file.DecodeStereo(file.Rate());
    const std::size_t window = 2 * file.Rate() / WindowsPerSecond;
    double peak = 0, energy = 0, loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double power = samples[i] * samples[i];
        // A running sum: each sample enters as the one a window earlier leaves. A clip shorter
        // than the window is still averaged over a whole one.
        energy += power - (i < window ? 0 : samples[i - window] * samples[i - window]);
        peak = std::max(peak, power);
        loudest = std::max(loudest, energy);
    }
    return {Decibels(peak), Decibels(loudest / static_cast<double>(window))};
}

} // namespace Engine
