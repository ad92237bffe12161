/*
 * Builds a voice from pulses, breath and hiss. The letters become timed phones, whose values are
 * smoothed into one track per sample. Pulses and breath pass through the same moving resonances,
 * while the hiss has a filter of its own. All three are then levelled, so that the strength tracks
 * alone decide how loud each part is when they are mixed. The letters must be known and at least
 * one must be given.
 */
#include "bake/sound/effect/Voice.h"

#include "bake/sound/dsp/Filter.h"

#include <algorithm>
#include <array>

namespace Bake::Sound {

namespace {

using Formants = std::array<double, 3>;

/// What the mouth does for one letter.
struct Phone {
    char letter;
    /// The three lowest resonances of a man's voice; all 0 to keep those of the nearest vowel.
    Formants formants;
    /// The strength of the tone, of the breath and of the hiss at the teeth.
    double tone, breath = 0, hiss = 0;
    double hissFrequency = 4000;
    /// 0 for a vowel.
    double seconds = 0;
};

// A row that leaves out its seconds counts as a vowel and stretches to fill the time, and this
// includes 'M' and 'H'.
constexpr Phone Phones[] = {
    {'a', {740, 1180, 2550}, 1},
    {'e', {540, 1800, 2500}, 0.9},
    {'i', {310, 2200, 2950}, 0.7},
    {'o', {510, 860, 2450}, 0.95},
    {'u', {340, 800, 2350}, 0.7},
    {'A', {610, 1220, 2450}, 0.9},
    {'M', {260, 1000, 2200}, 0.45},
    {'H', {}, 0, 0.2},
    {'h', {}, 0, 0.17, 0, 4000, 0.05},
    {'y', {280, 2200, 3000}, 0.55, 0, 0, 4000, 0.05},
    {'w', {300, 620, 2250}, 0.5, 0, 0, 4000, 0.055},
    {'r', {420, 1150, 1600}, 0.6, 0, 0, 4000, 0.06},
    {'l', {350, 1100, 2750}, 0.5, 0, 0, 4000, 0.055},
    {'m', {250, 950, 2200}, 0.3, 0, 0, 4000, 0.065},
    {'n', {250, 1550, 2600}, 0.3, 0, 0, 4000, 0.06},
    {'b', {220, 800, 2200}, 0.1, 0, 0, 4000, 0.045},
    {'d', {230, 1700, 2650}, 0.1, 0, 0.04, 3500, 0.04},
    {'g', {240, 1650, 2100}, 0.1, 0, 0.06, 1700, 0.04},
    {'v', {260, 1100, 2300}, 0.25, 0, 0.05, 4500, 0.055},
    {'z', {260, 1500, 2600}, 0.25, 0, 0.15, 6000, 0.07},
    {'t', {350, 1700, 2650}, 0, 0.05, 0.25, 4200, 0.035},
    {'k', {350, 1700, 2200}, 0, 0.08, 0.25, 1900, 0.04},
    {'f', {340, 1100, 2200}, 0, 0.03, 0.08, 5000, 0.07},
    {'s', {320, 1500, 2600}, 0, 0, 0.22, 6500, 0.085},
    {'S', {320, 1850, 2600}, 0, 0, 0.28, 3000, 0.085},
    {'-', {}, 0, 0, 0, 4000, 0.045},
    {'_', {}, 0, 0, 0, 4000, 0.14},
};

// These stay put while the lower three move, though the throat scales them as well.
constexpr std::array UpperFormants{3400.0, 4400.0, 5500.0, 6600.0};
// In hertz, one for each resonance: the three moving ones first, then the four fixed ones. The
// number must match both together.
constexpr std::array Bandwidths{90.0, 110.0, 160.0, 240.0, 320.0, 500.0, 700.0};
// Retuning every 32 samples, about 1400 times a second, follows the mouth closely without the cost
// of doing it for each sample.
constexpr std::size_t SamplesPerTuning = 32;
// The lags are in seconds: after one lag, a smoothed value has gone about 63% of the way to its
// target.
constexpr double MouthLag = 0.018;
constexpr double StrengthLag = 0.011;
constexpr double LevellingLag = 0.008;
constexpr double Release = 0.06;
constexpr double VibratoRate = 6.2;

const Phone* FindPhone(char letter) {
    const Phone* found = std::ranges::find(Phones, letter, &Phone::letter);
    return found == std::end(Phones) ? nullptr : found;
}

/// The phones, each with its length and its formants.
std::vector<Phone> Plan(const Utterance& utterance) {
    std::vector<Phone> phones;
    double fixed = 0;
    // FindPhone gives null for an unknown letter, so UnknownLetter must have passed the text
    // first.
    for (const char letter : utterance.sounds)
        fixed += phones.emplace_back(*FindPhone(letter)).seconds;
    const double vowels = std::ranges::count(phones, 0.0, &Phone::seconds);
    // In a hurry the consonants shrink too, and leave the vowels half the time.
    const double haste = vowels > 0 ? std::min(1.0, utterance.length / 2 / fixed) : utterance.length / fixed;
    const auto shaped = [](const Phone& phone) { return phone.formants[0] > 0; };
    // Used only when no phone in the text has formants of its own.
    Formants last = FindPhone('A')->formants;
    for (auto phone = phones.begin(); phone != phones.end(); ++phone) {
        phone->seconds = phone->seconds > 0 ? phone->seconds * haste : (utterance.length - fixed * haste) / vowels;
        // The search starts at the phone itself, so a shaped one keeps its own. An unshaped one
        // takes those of the next shaped phone, so the 'h' in "ha" already has the mouth of the
        // 'a'; at the end it keeps the last ones.
        const auto next = std::find_if(phone, phones.end(), shaped);
        last = phone->formants = next == phones.end() ? last : next->formants;
    }
    return phones;
}

/// A value for every sample that follows the phones smoothly, and ends on `after`.
Samples Track(const std::vector<Phone>& phones, std::size_t count, double lag, double before, double after,
              const auto& valueOf) {
    Samples track;
    for (const Phone& phone : phones)
        track.insert(track.end(), SampleCount(phone.seconds), valueOf(phone));
    // Makes up for the rounding of each phone's length, and fills the release with the closing
    // value.
    track.resize(count, after);
    double smooth = before;
    for (float& value : track)
        value = smooth += (value - smooth) / (lag * Rate);
    return track;
}

Samples FoldPulses(const Utterance& utterance, std::size_t count, Chance& chance) {
    Samples pulses(count);
    // A phase of 1 makes the first sample begin a beat, which sets the step, strength and opening
    // before they are used.
    double phase = 1, step = 0, strength = 0, open = 0, softening = 0, soft = 0, drift = 0;
    bool odd = false;
    for (std::size_t i = 0; i < count; ++i, phase += step) {
        // Pitch and strength are chosen once per beat and then held, so that no pulse changes
        // halfway.
        if (phase >= 1) {
            const double progress = Seconds(i) / utterance.length;
            const double growl = utterance.growl.At(progress), effort = utterance.effort.At(progress);
            // A growl makes every other beat weaker and later, which adds a rough tone an octave below.
            odd = !odd;
            // A slow wander of the pitch, on top of the fresh unevenness of each beat.
            drift = 0.92 * drift + 0.08 * chance.Signed();
            const double uneven = drift + (0.1 + 1.5 * growl) * chance.Signed() + (odd ? growl : -growl);
            const double waver = utterance.vibrato.At(progress) * std::sin(Turn * VibratoRate * Seconds(i));
            step = utterance.pitch * Interval(utterance.tune.At(progress) + waver + uneven) / Rate;
            strength = (odd ? 1 - 0.6 * growl : 1) * (1 + (0.06 + 0.4 * growl) * chance.Signed());
            // The share of the beat in which the folds are open: 0.8 for a murmur, 0.42 for a
            // shout. The softening below likewise lets more of the sharp edge through as effort
            // grows.
            open = std::lerp(0.8, 0.42, effort);
            softening = std::lerp(0.1, 0.8, effort * effort);
            // Keeps the fraction by which the beat overran, so that the pitch isn't rounded to
            // whole samples.
            phase -= std::floor(phase);
        }
        // The change in the flow of air: the folds part slowly and snap shut.
        const double opening = phase / open;
        // Falls from 1 to 0 over the last sample before the folds close, which softens the edge.
        const double shut = std::clamp((open - phase) / step, 0.0, 1.0);
        // The curve is 0 at two thirds of the opening and -1 at its end. Its rise and fall cancel
        // out over the opening, so a pulse adds no constant offset.
        pulses[i] = soft += (strength * shut * (2 * opening - 3 * opening * opening) - soft) * softening;
    }
    return pulses;
}

// Runs the samples through seven low-pass filters in a row, each peaking at one resonance. The
// tracks must be at least as long as the samples.
void Resonate(Samples& samples, const std::array<Samples, 3>& formants, double throat, double blur) {
    for (std::size_t n = 0; n < Bandwidths.size(); ++n) {
        Filter resonance(Filter::Pass::Low);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            if (i % SamplesPerTuning == 0) {
                const double frequency = n < formants.size() ? formants[n][i] : UpperFormants[n - formants.size()];
                // Sharpness is frequency over bandwidth: 540 Hz with 90 Hz gives 6, and a blur of
                // 1.8 lowers it to 3.3. No frequency is 0 here, since Plan gives formants to every
                // phone.
                resonance.Tune(frequency * throat, frequency / (Bandwidths[n] * blur));
            }
            samples[i] = resonance(samples[i]);
        }
    }
}

/// Gives the sound a strength of 1 throughout, however its overtones happen to meet the resonances.
void Level(Samples& samples) {
    std::vector<double> power(samples.size());
    double smooth = 0;
    for (std::size_t i = 0; i < samples.size(); ++i)
        power[i] = smooth += (samples[i] * samples[i] - smooth) / (LevellingLag * Rate);
    // Smoothing again from the end backwards cancels the delay of the first pass, so the gain
    // doesn't trail behind the sound.
    for (std::size_t i = samples.size(); i-- > 0;) {
        smooth += (power[i] - smooth) / (LevellingLag * Rate);
        // The tiny term keeps silence at 0 instead of dividing by zero.
        samples[i] /= std::sqrt(smooth + 1e-20);
    }
}

std::array<Samples, 3> FormantTracks(const Utterance& utterance, const std::vector<Phone>& phones, std::size_t count) {
    std::array<Samples, 3> tracks;
    for (std::size_t n = 0; n < tracks.size(); ++n)
        tracks[n] = Track(phones, count, MouthLag, phones.front().formants[n], phones.back().formants[n],
                          [n](const Phone& phone) { return phone.formants[n]; });
    // The jaw drops for a shout, and for a note that would lie above the first resonance.
    for (std::size_t i = 0; i < count; ++i) {
        const double progress = Seconds(i) / utterance.length;
        // Divided by the throat because Resonate multiplies by it again. For a note of 1000 Hz and
        // a throat of 1.18 this is 847, which puts the resonance back on 1000.
        const double note = utterance.pitch * Interval(utterance.tune.At(progress)) / utterance.throat;
        tracks[0][i] = std::max(tracks[0][i] * (0.95 + 0.17 * utterance.effort.At(progress)), note);
    }
    return tracks;
}

} // namespace

// Gives the first letter that has no phone, and nothing for an empty text.
std::optional<char> UnknownLetter(std::string_view sounds) {
    const auto unknown = std::ranges::find_if_not(sounds, FindPhone);
    return unknown == sounds.end() ? std::nullopt : std::optional(*unknown);
}

Samples RenderVoice(const Utterance& utterance, Chance& chance) {
    const std::vector<Phone> phones = Plan(utterance);
    // The result outlasts the utterance by the release, so progress in the loops passes 1: a
    // length of 0.3 s reaches 1.2.
    const std::size_t count = SampleCount(utterance.length + Release);
    const auto strengthOf = [&](double Phone::*part) {
        // Starting and ending on 0 lets the voice fade in, and die away during the release.
        return Track(phones, count, StrengthLag, 0, 0, [part](const Phone& phone) { return phone.*part; });
    };
    const Samples tone = strengthOf(&Phone::tone), breath = strengthOf(&Phone::breath), hiss = strengthOf(&Phone::hiss);
    const Samples hissFrequency =
        Track(phones, count, StrengthLag, phones.front().hissFrequency, phones.back().hissFrequency,
              [](const Phone& phone) { return phone.hissFrequency; });

    Samples voiced = FoldPulses(utterance, count, chance), breathed(count), hissed(count);
    Filter teeth(Filter::Pass::Band);
    for (std::size_t i = 0; i < count; ++i) {
        breathed[i] = chance.Signed();
        // The square root moves the hiss less than the resonances: a throat of 1.18 raises it by
        // about 9%.
        teeth.Tune(hissFrequency[i] * std::sqrt(utterance.throat), 2.5);
        hissed[i] = teeth(chance.Signed());
    }
    const std::array formants = FormantTracks(utterance, phones, count);
    Resonate(voiced, formants, utterance.throat, 1);
    // Breath gets wider, duller resonances than the pulses.
    Resonate(breathed, formants, utterance.throat, 1.8);
    // Must come before the strengths are applied, as it would level them away.
    for (Samples* part : {&voiced, &breathed, &hissed})
        Level(*part);

    for (std::size_t i = 0; i < count; ++i) {
        const double airy = utterance.breath.At(Seconds(i) / utterance.length);
        // Airiness swaps pulses for breath within the tone only; the consonants' own breath and
        // hiss stay as they are.
        voiced[i] = tone[i] * std::lerp(voiced[i], breathed[i], airy) + breath[i] * breathed[i] + hiss[i] * hissed[i];
    }
    return voiced;
}

} // namespace Bake::Sound
