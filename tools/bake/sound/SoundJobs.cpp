/*
 * Turns each "music" and "sound" block of the recipe files into a job that renders, masters and
 * encodes one Ogg file. The blocks are read and their kinds checked while the jobs are gathered,
 * but the rendering waits until a job runs. The jobs therefore own copies of their blocks, and the
 * effects share ownership of the patches. The fingerprint of a job must cover whatever its result
 * depends on, including inputs from outside its own block.
 */
#include "bake/sound/SoundJobs.h"

#include "bake/driver/Files.h"
#include "bake/sound/Ogg.h"
#include "bake/sound/dsp/Loudness.h"
#include "bake/sound/effect/Effect.h"
#include "bake/sound/music/Music.h"

#include <fmt/format.h>

#include <algorithm>

namespace Bake {

namespace {

using namespace Sound;

constexpr float EffectQuality = 0.4f;
constexpr float MusicQuality = 0.2f;
/// Below the effects, which must come through it when both volumes are the same.
constexpr double MusicLoudness = -20;
constexpr double Silence = 1e-6;
constexpr double FirstCeiling = -2;
constexpr double HighestPeak = -0.5;

/// Brings the sound to its loudness, with no peak that clips once the file is decoded again.
std::string Master(Channels channels, double loudness, float quality, const Line& header) {
    // Silence has no gain that would bring it to a loudness. The negated test also catches a
    // loudness that is not a number.
    if (!(Loudness(channels) > Silence))
        header.Fail("this makes no sound");
    // Encoding moves the peaks, by a decibel or two in sharp noise.
    for (double ceiling = FirstCeiling;; --ceiling) {
        // Limiting takes some loudness away, which the second round gives back.
        for (int round = 0; round < 2; ++round) {
            // Measured anew in each round, as the limiter has changed the sound. A later ceiling
            // also carries on from the samples already limited.
            const double gain = Gain(loudness) / Loudness(channels);
            for (Samples& samples : channels)
                Scale(samples, gain);
            Limit(channels, Gain(ceiling));
        }
        // Only decoding shows where the peaks really end up. If one is too high, the loop goes on
        // with a ceiling one decibel lower.
        std::string bytes = EncodeOgg(channels, quality);
        if (std::ranges::all_of(DecodeOgg(bytes), [](const Samples& heard) { return Peak(heard) < Gain(HighestPeak); }))
            return bytes;
    }
}

// `otherInputs` has to hold everything outside the block's text that affects the result, or a
// change to it would leave the fingerprint as it was.
Job OggJob(const Block& block, std::string_view otherInputs, std::function<std::string()> bake) {
    const std::string name = "Sounds/" + block.header.Word(1, "a name");
    return {name, Fingerprint().Add(block.text).Add(otherInputs).AddSources("sound"), [name, bake = std::move(bake)] {
                return std::vector<Product>{{name + ".ogg", bake()}};
            }};
}

std::vector<Block> BlocksOf(const std::filesystem::path& file) { return ReadBlocks(file.string(), ReadFile(file)); }

void AddMusic(std::vector<Job>& jobs, const std::filesystem::path& folder) {
    for (const auto& file : FindFiles(folder, ".music"))
        for (const Block& block : BlocksOf(file)) {
            if (block.header.Words().front() != "music")
                block.header.Fail("a block here starts with \"music\"");
            // The block is captured by value, since the loop's own is gone when the job runs.
            jobs.push_back(OggJob(block, "", [block] {
                return Master(RenderMusic(Score::Read(block)), MusicLoudness, MusicQuality, block.header);
            }));
        }
}

// Gathers the blocks of all sound files. A sound may use a patch from any file, so the jobs are
// made only after the last file is read.
struct EffectRecipes {
    struct Effect {
        Block block;
        double loudness;
    };

    std::vector<Effect> effects;
    std::shared_ptr<Patches> patches = std::make_shared<Patches>();
    std::string patchText;

    void Read(const std::filesystem::path& file) {
        // Set by a "family" line for the sounds below it, up to the next such line. It starts
        // empty in each file, so a family does not reach into the next one.
        std::optional<double> loudness;
        for (Block& block : BlocksOf(file)) {
            Line& header = block.header;
            const std::string& kind = header.Words().front();
            if (kind == "family") {
                loudness = header.TakeNumber("loudness", -16, -36, -10);
                header.Finish();
            } else if (kind == "patch") {
                // Every effect's fingerprint includes this text, so a change to one patch bakes
                // all effects again.
                patchText += block.text;
                // Names are shared by all files, and emplace refuses one that is already there.
                if (!patches->emplace(header.Word(1, "a name"), block).second)
                    header.Fail("there is already a patch of this name");
            } else if (kind != "sound") {
                header.Fail("a block here starts with \"family\", \"patch\" or \"sound\"");
            } else if (!loudness) {
                header.Fail("a sound needs a \"family\" line above it");
            } else {
                effects.push_back({block, *loudness});
            }
        }
    }
};

void AddEffects(std::vector<Job>& jobs, const std::filesystem::path& folder) {
    EffectRecipes recipes;
    for (const auto& file : FindFiles(folder, ".sound"))
        recipes.Read(file);
    for (const auto& effect : recipes.effects) {
        // The shared pointer keeps the patches alive after `recipes` is gone.
        const auto bake = [effect, patches = recipes.patches] {
            return Master({RenderEffect(effect.block, *patches)}, effect.loudness, EffectQuality, effect.block.header);
        };
        // The loudness comes from the family line, which is not part of the sound's own text, so
        // it is added here.
        jobs.push_back(OggJob(effect.block, fmt::format("{} {}", effect.loudness, recipes.patchText), bake));
    }
}

} // namespace

std::vector<Job> SoundJobs(const std::filesystem::path& art) {
    std::vector<Job> jobs;
    AddMusic(jobs, art / "music");
    AddEffects(jobs, art / "sounds");
    return jobs;
}

} // namespace Bake
