/*
 * Plays shipped and damaged clips through AudioSource and Audio, first without a sound device and
 * then on one that records to a file. The Sounds tests look at playing state, computed levels,
 * remembered plays and failure messages. The SoundDevice tests read the recording back as stereo
 * float frames and compare the peaks on each side. Since the device runs at its own pace, those
 * tests wait for the file to grow instead of counting steps.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/OggFile.h"
#include "engine/scene/Node.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"
#include "support/OggPages.h"

#include <cstring>
#include <thread>

namespace Engine {
namespace {

class Sounds : public EngineTest {
protected:
    static Asset<AudioClip> Clip(const std::string& name) { return Resources::Require<AudioClip>("Sounds/" + name); }

    static AudioSource& Source(std::string_view fields) {
        return *Spawn(fmt::format(R"({{"components": {{"AudioSource": {}}}}})", fields)).Get<AudioSource>();
    }

    // The camera stands behind and above the origin and looks down at 45 degrees, so its view
    // meets the ground at z = 0.2, close to the origin. Tests of pan and distance depend on this
    // spot.
    static void PlaceListener() {
        Spawn(R"({"tag": "MainCamera", "position": [0, 5.8, -5.6], "rotation": [45, 0, 0]})");
    }
};

TEST_F(Sounds, ASourcePlaysForItsClipsLengthInRealTimeOrLoops) {
    AudioSource& once = Source(R"({"clip": "Sounds/SND_Levelup", "playOnStart": true})");
    AudioSource& fast = Source(R"({"clip": "Sounds/SND_Levelup", "playOnStart": true, "pitch": 2})");
    AudioSource& loop = Source(R"({"clip": "Sounds/SND_GetCoin", "playOnStart": true, "loop": true})");
    // With game time standing still, the sources must still run out, which shows that they follow
    // real time.
    Time::SetScale(0);
    // At pitch 2 a clip lasts half its length, so the fast source has ended here while the plain
    // one has 0.1 seconds left.
    RunFor(once.Clip()->Length() - 0.1f);
    EXPECT_TRUE(once.IsPlaying());
    EXPECT_FALSE(fast.IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_EQ(Audio::CountPlays("SND_Levelup"), 2);
}

TEST_F(Sounds, ASourceStopsWhenSwitchedOffOrGivenAnotherClip) {
    AudioSource& source = Source(R"({"clip": "Sounds/BGM_Boss", "playOnStart": true})");
    // Setting the clip that the source already has must not interrupt it; only a different one
    // stops it.
    source.SetClip(Clip("BGM_Boss"));
    EXPECT_TRUE(source.IsPlaying());
    source.SetClip(Clip("BGM_Win"));
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.GetNode().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    // Play on a source whose node is inactive has no effect, so the source must not report that it
    // plays.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sounds, TheFightIsAtFullVolumeAndFarSoundsAreFainter) {
    PlaceListener();
    // At the origin the requested volume passes through unchanged and the sound sits in the
    // middle.
    EXPECT_EQ(Audio::LevelAt({0, 0, 0}, 0.5f), (VoiceLevel{0.5f, 0}));
    EXPECT_EQ(Audio::LevelAt({6, 0, 4}, 1).volume, 1);
    EXPECT_THAT(Audio::LevelAt({6, 0, 4}, 1).pan, testing::AllOf(testing::Gt(0.1f), testing::Le(0.5f)));
    EXPECT_LT(Audio::LevelAt({0, 0, 25}, 1).volume, 0.7f);
    // The volume falls with distance but never reaches zero here, even 500 units away.
    EXPECT_GT(Audio::LevelAt({0, 0, 500}, 1).volume, 0);
}

TEST_F(Sounds, OnlyTheLatestPlaysAreRemembered) {
    Audio::PlayAt(Clip("SND_Rush"), {});
    // These plays fill the whole memory, so the earlier SND_Rush drops out. Their x positions run
    // from 0 to RememberedPlays - 1, which shows that the oldest comes first.
    for (std::size_t i = 0; i < Audio::RememberedPlays; ++i)
        Audio::PlayAt(Clip("SND_GetCoin"), {i, 0, 0});
    EXPECT_EQ(Audio::CountPlays("SND_Rush"), 0);
    EXPECT_EQ(Audio::RecentPlays().front().position.x, 0);
    EXPECT_EQ(Audio::RecentPlays().back().position.x, Audio::RememberedPlays - 1);
}

/// The bytes of a shipped clip whose header states another sample rate.
std::string WithRate(std::string bytes, std::uint32_t rate) {
    // The first Vorbis packet starts with a type byte, the six letters "vorbis", a version of four
    // bytes and a channel count of one byte: 1 + 6 + 4 + 1 = 12.
    constexpr std::size_t RateInPacket = 12;
    // A page's fixed header is followed by one length byte for each segment, and the packet begins
    // after those.
    const std::size_t packet = OggPages::HeaderSize + static_cast<std::uint8_t>(bytes[OggPages::SegmentCountAt]);
    std::memcpy(&bytes[packet + RateInPacket], &rate, sizeof rate);
    // Without a matching checksum the page itself would be refused, and the test would never reach
    // the check of the rate.
    OggPages::MendChecksum(bytes, 0, OggPages::PageLength(bytes, 0));
    return bytes;
}

TEST_F(Sounds, ADamagedClipOrOneOfAnImpossibleRateIsAFailureThatNamesIt) {
    const std::string click = *ReadFile(Clip("SND_BtnClick")->File().file);
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"Broken", "OggS and nothing more", "not a whole Ogg Vorbis file"},
        {"Slowest", WithRate(click, 1), "sample rate of 1 Hz"},
        {"Fastest", WithRate(click, 2147483000), "sample rate of 2147483000 Hz"},
    };
    for (const auto& [name, bytes, problem] : cases)
        WriteContent("Sounds/" + name + ".ogg", bytes);
    Restart();
    for (const auto& [name, bytes, problem] : cases) {
        const auto clip = Clip(name);
        // Requiring the clip succeeds even when its file is damaged; the failure comes when its
        // length is asked for. Decoding directly must report the same problem.
        EXPECT_THAT(FailureOf([&] { clip->Length(); }),
                    testing::AllOf(testing::HasSubstr(name + ".ogg"), testing::HasSubstr(problem)));
        EXPECT_THAT(FailureOf([&] { OggFile(clip->File()).DecodeStereo(44100); }), testing::HasSubstr(problem));
    }
}

/// The bytes of a shipped clip with a page in its middle left out.
std::string WithAGap(std::string bytes) {
    std::vector<std::size_t> pages;
    // A page length of 0 ends the walk, so pages holds the start of each whole page.
    for (std::size_t at = 0; std::size_t length = OggPages::PageLength(bytes, at); at += length)
        pages.push_back(at);
    const std::size_t middle = pages.size() / 2;
    // The page is cut out up to the start of the next one, which needs a clip of at least three
    // pages. The pages around the gap stay intact, so only the break in their sequence shows the
    // damage.
    return bytes.erase(pages[middle], pages[middle + 1] - pages[middle]);
}

TEST_F(Sounds, AClipThatBreaksOffNamesItselfThoughItWasOpenedFromACopySinceGone) {
    WriteContent("Sounds/Gap.ogg", WithAGap(*ReadFile(Clip("BGM_Boss")->File().file)));
    Restart();
    const auto clip = Clip("Gap");
    // The ResourceFile is a temporary that is gone after this line, so OggFile must hold on to
    // what it needs to name the file later.
    OggFile ogg{ResourceFile{clip->File()}};
    EXPECT_THAT(FailureOf([&] { ogg.DecodeStereo(44100); }),
                testing::AllOf(testing::HasSubstr("Gap.ogg"), testing::HasSubstr("not a whole Ogg Vorbis file")));
}

TEST_F(Sounds, NoShippedClipIsSilentOrClippedAndTheMusicIsLongButSmall) {
    constexpr std::uintmax_t MusicBudget = 9 << 20;
    std::uintmax_t musicBytes = 0;
    for (const std::string& path : Resources::List<AudioClip>()) {
        const auto clip = Resources::Require<AudioClip>(path);
        const AudioClip::Levels levels = clip->Measure();
        EXPECT_FALSE(levels.IsSilent() || levels.IsClipped()) << path;
        if (clip->Name().starts_with("BGM")) {
            EXPECT_GE(clip->Length(), 45) << path;
            musicBytes += std::filesystem::file_size(clip->File().file);
        }
    }
    // Guards the limit below, which would also hold if no music had been found at all.
    EXPECT_GT(musicBytes, 0u);
    EXPECT_LT(musicBytes, MusicBudget);
}

TEST_F(Sounds, WithoutADeviceTheGameRunsSilent) {
    // SDL has no audio driver of this name, so opening the device fails although the options ask
    // for one.
    setenv("SDL_AUDIODRIVER", "none", 1);
    m_Options.soundDevice = true;
    Restart();
    AudioSource& music = Source(R"({"clip": "Sounds/BGM_Boss", "playOnStart": true})");
    Audio::PlayAt(Clip("SND_Rush"), {});
    Step();
    EXPECT_TRUE(music.IsPlaying());
    // The missing device must not count as an error, and the music still reports that it plays.
    EXPECT_EQ(Log::ErrorCount(), 0);
}

/// The real mixer, on a device that writes what it plays to a file.
class SoundDevice : public Sounds {
protected:
    // The constructor runs before the fixture's SetUp, so SDL's variables and the option are in
    // place before it. The recording's path is ready too, as members are initialised before this
    // body.
    SoundDevice() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", m_Recording.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "5", 1);
        m_Options.soundDevice = true;
    }

    /// Lets the device play on for half a second of sound, and gives the peaks on the left and on the right. The
    /// sounds that were started play in it however long their clips take to decode: the device does not wait for
    /// them, and on a slow or busy machine it writes many half seconds before they are ready.
    Vec2 Listen() {
        // A frame is two floats, 8 bytes, so half a second is 22050 * 8 = 176400 bytes.
        constexpr std::size_t HalfSecond = 44100 / 2 * sizeof(Vec2);
        Step();
        Audio::FinishDecoding();
        // Rounding down to a whole frame keeps left and right from being swapped or torn: a file
        // of 1003 bytes gives a start of 1000.
        const std::size_t start = std::filesystem::file_size(m_Recording) / sizeof(Vec2) * sizeof(Vec2);
        while (std::filesystem::file_size(m_Recording) < start + HalfSecond) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return PeaksFrom(start);
    }

    // Reads frames from a byte offset that must be a multiple of the frame size. A last frame that
    // is only partly written is skipped, and with no whole frame the peaks are 0.
    Vec2 PeaksFrom(std::size_t start) const {
        const std::string bytes = *ReadFile(m_Recording);
        Vec2 peak{0}, frame;
        for (std::size_t place = start; place + sizeof frame <= bytes.size(); place += sizeof frame) {
            std::memcpy(&frame.x, &bytes[place], sizeof frame);
            peak = glm::max(peak, glm::abs(frame));
        }
        return peak;
    }

    /// The same, after what the device had already mixed has passed.
    Vec2 ListenAfresh() {
        // The first half second may still hold sound mixed before the latest change, so its peaks
        // are thrown away.
        Listen();
        return Listen();
    }

    std::filesystem::path m_Recording = m_Folder.Path() / "recording.raw";
};

TEST_F(SoundDevice, MusicIsHeardUnlessMutedPausedOrDestroyed) {
    AudioSource& music = Source(R"({"clip": "Sounds/BGM_Boss", "playOnStart": true, "loop": true})");
    EXPECT_GT(ListenAfresh().x, 0.02f);
    music.SetMute(true);
    EXPECT_EQ(ListenAfresh().x, 0);
    music.SetMute(false);
    Application::SetPaused(true);
    // Pausing must give exact silence, and the music must be heard again once the pause ends.
    EXPECT_EQ(ListenAfresh().x, 0);
    Application::SetPaused(false);
    EXPECT_GT(ListenAfresh().x, 0.02f);
    music.GetNode().Destroy();
    EXPECT_EQ(ListenAfresh().x, 0);
}

TEST_F(SoundDevice, AShortLoopIsHeardFromItsSideUntilStopped) {
    PlaceListener();
    AudioSource& source = Source(R"({"clip": "Sounds/SND_BtnClick", "spatial": true})");
    source.GetNode().SetPosition({8, 0, 0});
    source.Play();
    // Looping is switched on after Play, so it has to reach a voice that has already started.
    source.SetLoop(true);
    const Vec2 peak = ListenAfresh();
    // The source is 8 units to the listener's right, and y holds the right channel's peak.
    EXPECT_GT(peak.y, 1.5f * peak.x);
    source.Stop();
    EXPECT_EQ(ListenAfresh().y, 0);
}

TEST_F(SoundDevice, MoreSoundsThanChannelsDoNotClip) {
    for (int i = 0; i < 50; ++i)
        Audio::PlayAt(Clip("VOC_Mon_Shout_001"), {});
    ListenAfresh();
    // The shouts may be over before listening ends, so the peak is taken over the whole recording.
    // It must come close to full scale without reaching 1.
    EXPECT_THAT(PeaksFrom(0).x, testing::AllOf(testing::Gt(0.9f), testing::Lt(1)));
}

} // namespace
} // namespace Engine
