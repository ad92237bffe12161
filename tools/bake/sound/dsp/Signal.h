/// Sound as samples, and the plain operations on them.
#pragma once

#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace Bake::Sound {

inline constexpr int Rate = 44100;
inline constexpr double Turn = 2 * std::numbers::pi;

using Samples = std::vector<float>;
/// One channel, or left and right, of the same length.
using Channels = std::vector<Samples>;

inline std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(std::llround(seconds * Rate)); }
inline double Seconds(std::size_t samples) { return static_cast<double>(samples) / Rate; }
/// How far `index` is through `count` samples, from 0 to 1.
inline double Progress(std::size_t index, std::size_t count) { return static_cast<double>(index) / count; }

inline double Gain(double decibels) { return std::pow(10.0, decibels / 20); }
inline double Interval(double semitones) { return std::exp2(semitones / 12); }

float Peak(std::span<const float> samples);
void Scale(Samples& samples, double gain);
/// Adds `source` from the sample `start` on; `target` grows as needed.
void MixInto(Samples& target, std::span<const float> source, std::size_t start = 0, double gain = 1);
/// Played `speed` times as fast, and so much higher.
Samples Resampled(std::span<const float> samples, double speed);
void FadeIn(Samples& samples, double seconds);
void FadeOut(Samples& samples, double seconds);
/// Cuts what is left once the sound has died away.
void TrimTail(Channels& channels);
/// Cuts to `length` and adds what lay beyond to the beginning, where a loop would have played it.
void FoldTail(Samples& samples, std::size_t length);

} // namespace Bake::Sound
