#include "bake/sound/dsp/Reverb.h"

#include "bake/sound/dsp/Filter.h"

#include <array>

namespace Bake::Sound {

namespace {

// Lengths in samples, without common factors, so that the echoes never fall together.
constexpr std::array DiffuserLengths{211, 157, 563, 409};
constexpr std::array LineLengths{1031, 1327, 1523, 1871, 2053, 2311, 2699, 3061};
constexpr double Diffusion = 0.65;
constexpr double Brightness = 0.62;
constexpr double LowestFrequency = 180;
constexpr double DiedAway = -60;

class Delay {
public:
    explicit Delay(int length) : m_Memory(length) {}

    double Oldest() const { return m_Memory[m_Place]; }

    void Push(double sample) {
        m_Memory[m_Place] = sample;
        if (++m_Place == m_Memory.size())
            m_Place = 0;
    }

    /// Smears the sound in time and leaves its colour alone.
    double Diffuse(double input) {
        const double delayed = Oldest();
        const double fed = input + Diffusion * delayed;
        Push(fed);
        return delayed - Diffusion * fed;
    }

private:
    std::vector<double> m_Memory;
    std::size_t m_Place = 0;
};

struct Line {
    Delay delay;
    double feedback;
    double dulled = 0;
};

} // namespace

Channels Reverberate(std::span<const float> dry, double seconds) {
    std::vector<Delay> diffusers(DiffuserLengths.begin(), DiffuserLengths.end());
    std::vector<Line> lines;
    lines.reserve(LineLengths.size());
    for (const int length : LineLengths)
        lines.push_back({Delay(length), Gain(DiedAway * Seconds(length) / seconds)});
    // A longer echo gathers more energy from the same sound.
    const double level = 0.4 / std::sqrt(seconds);
    Filter clean(Filter::Pass::High, LowestFrequency);

    Channels wet(2, Samples(dry.size() + SampleCount(seconds)));
    for (std::size_t i = 0; i < wet[0].size(); ++i) {
        double input = clean(i < dry.size() ? dry[i] : 0) + 1e-18;
        for (Delay& diffuser : diffusers)
            input = diffuser.Diffuse(input);
        double sum = 0;
        for (Line& line : lines)
            sum += line.dulled += (line.delay.Oldest() * line.feedback - line.dulled) * Brightness;
        // Each line hears itself and the reflection of them all, which mixes them without changing their energy.
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const double sign = n % 4 < 2 ? 1 : -1;
            lines[n].delay.Push(lines[n].dulled - 2 * sum / lines.size() + sign * input);
            wet[n % 2][i] += lines[n].dulled * level;
        }
    }
    return wet;
}

} // namespace Bake::Sound
