/*
 * Renders each layer of a sound separately, brings it to a common loudness and adds it to one mix.
 * A layer's first word names a source or a patch, and a patch calls back into the mixing, so
 * layers nest. Each stage takes its own options off the line before the line is finished. All
 * layers draw from one random stream, so their order and the number of draws are part of the
 * result.
 */
#include "bake/sound/effect/Effect.h"

#include "bake/driver/Fingerprint.h"
#include "bake/sound/dsp/Filter.h"
#include "bake/sound/dsp/Loudness.h"
#include "bake/sound/effect/Shape.h"
#include "bake/sound/effect/Sources.h"

#include <fmt/format.h>

namespace Bake::Sound {

namespace {

// Eight patches may be nested in one another; the ninth fails.
constexpr int DeepestPatch = 8;
constexpr double Rumble = 30;
/// The highest that a layer's peak may stand above the loudness it is given, which keeps a click from becoming a bang.
constexpr double WidestCrest = 5;

/// When and how often a layer sounds.
struct Placing {
    double at, gain;
    int repeat;
    Curve every;
    double rise, fade, scatter;

    // Must run before the line is rendered, so that these options are gone when it is finished.
    static Placing Take(Line& line) {
        return {.at = line.TakeNumber("at", 0, 0, 30),
                .gain = line.TakeNumber("gain", 0, -60, 20),
                .repeat = static_cast<int>(line.TakeNumber("repeat", 1, 1, 200)),
                .every = line.TakePositiveCurve("every").value_or(0.1),
                .rise = line.TakeNumber("rise", 0, -12, 12),
                .fade = line.TakeNumber("fade", 0, -20, 20),
                .scatter = line.TakeNumber("scatter", 0, 0, 12)};
    }
};

class Renderer {
public:
    Renderer(const Patches& patches, std::uint64_t seed) : m_Patches(patches), m_Chance(seed) {}

    Samples Mix(const std::vector<Line>& layers, const Line::Values& parameters) {
        Samples mix;
        for (const Line& layer : layers)
            AddLayer(mix, layer.With(parameters));
        return mix;
    }

private:
    void AddLayer(Samples& mix, Line line) {
        const Placing placing = Placing::Take(line);
        double start = placing.at;
        // Render gets a fresh copy of the line each time, since it uses up the options that every
        // repeat needs.
        for (int i = 0; i < placing.repeat; ++i) {
            const double pitch = i * placing.rise + placing.scatter * m_Chance.Signed();
            const Samples layer = Resampled(Render(line), Interval(pitch));
            // With loudness 0.1 and peak 1, the crest term 0.2 wins, and the scaled peak is 5
            // rather than 10.
            const double level = std::max(Loudness(layer), Peak(layer) / WidestCrest);
            // Written as a negation so that NaN fails too.
            if (!(level > 1e-9))
                line.Fail("this layer makes no sound");
            MixInto(mix, layer, SampleCount(start), Gain(placing.gain - i * placing.fade) / level);
            const double unevenness = placing.scatter > 0 ? 0.5 * m_Chance.Signed() : 0;
            // The curve is read here as seconds between starts. Four repeats read it at 0, 0.25,
            // 0.5 and 0.75.
            start += placing.every.FrequencyAt(Progress(i, placing.repeat)) * (1 + unevenness);
        }
    }

    Samples Render(Line line) {
        const Source source = FindSource(line.Words().front());
        Samples samples = source ? source(line, m_Chance) : RenderPatch(line);
        Shape(samples, line);
        line.Finish();
        return samples;
    }

    // Turns the call's words and options into parameters for the patch's body. What a patch
    // declares is taken here, so Shape no longer sees it on the call.
    Samples RenderPatch(Line& call) {
        const auto found = m_Patches.find(call.Words().front());
        if (found == m_Patches.end())
            call.Fail(fmt::format("there is no source or patch \"{}\"", call.Words().front()));
        const Block& patch = found->second;

        Line::Values parameters;
        const std::vector<std::string>& declared = patch.header.Words();
        // Declared names start at word 2, after "patch" and its own name, but the call's values
        // start at word 1.
        for (std::size_t i = 2; i < declared.size(); ++i)
            parameters[declared[i]] = call.Word(i - 1, fmt::format("its \"{}\"", declared[i]));
        for (const auto& [name, fallback] : patch.header.Options())
            parameters[name] = call.Take(name).value_or(fallback);

        if (++m_Depth > DeepestPatch)
            call.Fail("this patch uses itself");
        Samples samples = Mix(patch.body, parameters);
        --m_Depth;
        return samples;
    }

    const Patches& m_Patches;
    Chance m_Chance;
    int m_Depth = 0;
};

} // namespace

Samples RenderEffect(const Block& sound, const Patches& patches) {
    Line header = sound.header;
    Channels mono{Renderer(patches, Fingerprint().Add(header.Word(1, "a name")).Value()).Mix(sound.body, {})};
    // Works on a copy of the header, because shaping takes options off it.
    Shape(mono.front(), header);
    header.Finish();
    Sweep(mono.front(), Filter::Pass::High, Rumble);
    TrimTail(mono);
    return mono.front();
}

} // namespace Bake::Sound
