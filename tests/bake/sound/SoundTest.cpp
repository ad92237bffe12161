/*
 * Bakes sound and music recipes and listens to the result, through loudness, peaks and the
 * strength of single frequencies. Baked writes a recipe into a temporary folder and runs its jobs,
 * and the tests decode the Ogg bytes that come back. Score is also read directly, where exact
 * notes matter more than their sound.
 */
#include "bake/TemporaryFolder.h"
#include "bake/driver/Files.h"
#include "bake/sound/Ogg.h"
#include "bake/sound/Recipe.h"
#include "bake/sound/SoundJobs.h"
#include "bake/sound/dsp/Filter.h"
#include "bake/sound/dsp/Loudness.h"
#include "bake/sound/music/Score.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Bake::Sound {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* Effects = "sounds/test.sound";
constexpr const char* Music = "music/test.music";

/// The bytes of every file that the recipe makes.
std::vector<std::string> Baked(const std::string& file, const std::string& recipe) {
    // Must outlive the loop below, since the jobs run while the folder still exists.
    const TemporaryFolder art;
    WriteFile(art / file, recipe);
    std::vector<std::string> files;
    for (const Job& job : SoundJobs(art.Path()))
        files.push_back(job.run().at(0).bytes);
    return files;
}

// The layers start on the third line of the recipe and need their own indent to belong to the
// sound.
Samples Heard(const std::string& layers) {
    return DecodeOgg(Baked(Effects, "family f\nsound S\n" + layers).at(0)).at(0);
}

/// How strong the sound is at one frequency.
double StrengthAt(Samples samples, double frequency, double sharpness = 30) {
    // Filters its own copy in place, so the caller's samples stay whole for the next frequency.
    Sweep(samples, Filter::Pass::Band, frequency, sharpness);
    return Loudness(samples);
}

// Times are in seconds, and `to` must not lie past the end of the samples.
Samples Between(const Samples& samples, double from, double to) {
    return {samples.begin() + SampleCount(from), samples.begin() + SampleCount(to)};
}

TEST(SoundBaking, AFamilyIsEvenlyLoudUnclippedAndTheSameEveryTime) {
    const std::string recipe = R"(family f loudness=-14
sound Hiss
  noise white drive=20 gain=20
sound Hum
  tone sine pitch=90 gain=-50
sound Call reverb=0.3
  voice hyaa growl=0.5
sound Chime
  note harp C5 E5+G5
)";
    const std::vector<std::string> files = Baked(Effects, recipe);
    ASSERT_EQ(files.size(), 4u);
    for (const std::string& file : files) {
        const Samples samples = DecodeOgg(file).at(0);
        // The recipe's gains lie 70 dB apart, yet each sound must end up between -15.5 and -12.5
        // dB.
        EXPECT_NEAR(20 * std::log10(Loudness(samples)), -14, 1.5);
        EXPECT_LT(Peak(samples), 1);
    }
    // Compared outside EXPECT_EQ, which would print the raw bytes on failure.
    EXPECT_TRUE(files == Baked(Effects, recipe));
}

TEST(SoundBaking, PatchesTakeParametersAndLayersRepeatInTime) {
    const Samples samples = Heard(R"(  beep sine pitch=500 at=0.2 repeat=2 every=0.4 rise=12
patch beep wave pitch=100 length=0.3
  tone $wave pitch=$pitch length=$length
)");
    // The first beep starts at 0.2 and the second 0.4 later, at 0.6. A rise of 12 semitones
    // doubles its pitch from 500 to 1000.
    EXPECT_LT(Peak(Between(samples, 0, 0.15)), 0.001);
    const Samples first = Between(samples, 0.2, 0.5), second = Between(samples, 0.6, 0.75);
    EXPECT_GT(StrengthAt(first, 500), 10 * StrengthAt(first, 1000));
    EXPECT_GT(StrengthAt(second, 1000), 10 * StrengthAt(second, 500));
}

TEST(SoundBaking, AVoiceHasItsPitchAndItsVowels) {
    const Samples samples = Heard("  voice aaii length=1 pitch=100 tune=12 breath=0");
    const Samples open = Between(samples, 0.1, 0.4), closed = Between(samples, 0.65, 0.95);
    // Tuned up by 12 semitones, the voice sings at 200 Hz: 800 is one of its harmonics, and 700
    // falls between two. The later checks use 1200 and 2200, both harmonics, so they compare the
    // vowels alone.
    EXPECT_GT(StrengthAt(open, 800), 4 * StrengthAt(open, 700));
    EXPECT_GT(StrengthAt(open, 1200), 3 * StrengthAt(closed, 1200));
    EXPECT_GT(StrengthAt(closed, 2200), 1.5 * StrengthAt(open, 2200));
}

TEST(MusicBaking, BarsChordsRiffsAndSectionsGiveTheirNotes) {
    const Score score = Score::Read(ReadBlocks("test", R"(music M tempo=60
  part lead flute hold=1
  part bass low=E2 hold=1
  riff tune C5 -,F#5 . Bb4 | - . # held over the bar line
  section A
    chords C | Am G
    lead tune
    bass 3
  section B from=A transpose=2
    lead .
)")
                                        .at(0));
    const auto notesOf = [&score](const std::string& part) {
        std::vector<std::string> notes;
        for (const Note& note : score.parts.at(part).notes)
            notes.push_back(fmt::format("{} at {:.1f} for {:.1f}", note.key, note.start, note.length));
        return notes;
    };
    EXPECT_DOUBLE_EQ(score.seconds, 16);
    // At tempo 60 a beat lasts a second. The F# takes the second half of beat two, and Bb4 sounds
    // for the last beat of its bar and half of the next: 1 + 2 = 3.
    EXPECT_THAT(notesOf("lead"), ElementsAre("72 at 0.0 for 1.5", "78 at 1.5 for 0.5", "70 at 3.0 for 3.0"));
    // The 3 asks for the third of each chord, above the lowest root from E2 up. C gives root 48
    // and third 52, Am 45 and 48, and section B lies 2 higher.
    EXPECT_THAT(notesOf("bass"), ElementsAre("52 at 0.0 for 4.0", "48 at 4.0 for 2.0", "47 at 6.0 for 2.0",
                                             "54 at 8.0 for 4.0", "50 at 12.0 for 2.0", "49 at 14.0 for 2.0"));
}

TEST(MusicBaking, ALoopIsAsLongAsItsBarsAndRingsOnIntoItsBeginning) {
    const std::string piece = "\n  part harp hold=3\n  section A\n    chords A\n    harp . . . A4\n";
    const Samples loop = DecodeOgg(Baked(Music, "music M tempo=120" + piece).at(0)).at(0);
    // One bar at tempo 120 lasts 2 s, and A4 enters at 1.5. Its ringing past the end is mixed into
    // the start, where the harp otherwise rests; without a loop it makes the file longer instead.
    ASSERT_EQ(loop.size(), SampleCount(2));
    EXPECT_GT(StrengthAt(Between(loop, 0, 0.2), 440), 0.3 * StrengthAt(Between(loop, 1.8, 2), 440));

    const Samples once = DecodeOgg(Baked(Music, "music M tempo=120 loop=0" + piece).at(0)).at(0);
    EXPECT_GT(once.size(), SampleCount(2.5));
    EXPECT_LT(Peak(Between(once, 0, 1)), 0.001);
}

TEST(SoundBaking, AWordSplitsAtEachSeparatorAndAnEmptyOneIntoNothing) {
    EXPECT_THAT(Split("", '+'), testing::IsEmpty());
    EXPECT_THAT(Split("saw", '+'), ElementsAre("saw"));
    // Three separators make four words, empty ones included.
    EXPECT_THAT(Split("saw++pink+", '+'), ElementsAre("saw", "", "pink", ""));
}

TEST(SoundBaking, AMistakeIsReportedWithItsPlace) {
    const std::string sound = "family f\nsound S\n  ";
    const std::string music = "music M\n  part flute\n  section A\n    chords C | G | C\n    ";
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {Effects, sound + "noise pink lenght=1", "test.sound:3: \"noise\" has no option \"lenght\""},
        {Effects, sound + "whoosh", "test.sound:3: there is no source or patch \"whoosh\""},
        {Effects, sound + "tone saw pitch=100~", "test.sound:3: \"pitch\" must be a number or a curve"},
        {Effects, sound + "noise pink band=100~0", "test.sound:3: \"band\" must stay above 0"},
        {Effects, sound + "noise pink env=0", "test.sound:3: this layer makes no sound"},
        {Effects, sound + "voice aqa", "test.sound:3: a voice cannot say 'q'"},
        {Effects, sound + "echo\npatch echo\n  echo", "test.sound:5: this patch uses itself"},
        {Effects, sound + "note contrabass C8", "\"contrabass\" cannot play the key 108"},
        {Effects, sound, "test.sound:2: this makes no sound"},
        {Music, music + "flute C5 | H5 | C5", "test.music:5: \"H5\" is no note"},
        {Music, music + "flute C5 | D5", "test.music:5: 2 bars do not fit a section of 3"},
        {Music, music + "flute . - C5", "test.music:5: a \"-\" has nothing to hold"},
        {Music, music + "oboe C5", "test.music:5: there is no part \"oboe\""},
    };
    for (const auto& [file, recipe, message] : cases) {
        const auto bake = [&file = file, &recipe = recipe] { Baked(file, recipe); };
        EXPECT_THAT(bake, testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

} // namespace
} // namespace Bake::Sound
