/*
 * Asks SoundManager for sounds and music, then reads from the audio engine what was really played.
 * Requests for effects made within a frame are merged by sound, and the tests call Update before
 * they look at the recent plays. Music needs a spawned node with an AudioSource, which StartMusic
 * supplies, so the order of spawning and setting volumes matters.
 */
#include "actors/sound/SoundManager.h"
#include "app/ComponentTypes.h"
#include "core/defines/GeneralDefine.h"
#include "core/defines/SoundDefine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

using namespace Quoril;

namespace {

class Sounds : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterActorTypes();
        SoundManager::Init();
    }

    static Engine::AudioSource& StartMusic() {
        const Node& node = Spawn(R"({ "name": "BGM", "components": { "AudioSource": {}, "SoundsInitializer": {} } })");
        return *node.Get<Engine::AudioSource>();
    }
};

} // namespace

TEST_F(Sounds, OneFramePlaysEachSoundOnceWhereItWasFirstAskedFor) {
    SoundManager::SetSoundsVolume(0.25f);
    Node& source = Node::Create("Source");
    for (int x = 1; x <= 10; ++x) {
        source.SetPosition({x, 0, 0});
        EXPECT_TRUE(SoundManager::PlaySnd(Sound::SwordHit, source));
    }
    SoundManager::PlaySnd(Sound::GetCoin);
    SoundManager::Update(Frame);
    // The second update must add nothing: the requests were used up by the first. Ten hits from
    // ten places count as one play at x 1, and the coin is the other.
    SoundManager::Update(Frame);

    const auto plays = Engine::Audio::RecentPlays();
    ASSERT_EQ(plays.size(), 2);
    EXPECT_EQ(plays[0].clip->Name(), "SND_SwordHit");
    EXPECT_EQ(plays[0].position, Vec3(1, 0, 0));
    EXPECT_EQ(plays[0].volume, 0.25f);
}

TEST_F(Sounds, NothingPlaysForAnUnknownIdOrWithSoundOff) {
    EXPECT_FALSE(SoundManager::PlaySnd(Sound::None));
    EXPECT_FALSE(SoundManager::PlaySnd(Sound::Count));
    // GetCoin is a valid id, so this refusal can only come from the switch.
    GeneralDefine::SetSndOff(true);
    EXPECT_FALSE(SoundManager::PlaySnd(Sound::GetCoin));
    SoundManager::Update(Frame);
    EXPECT_THAT(Engine::Audio::RecentPlays(), testing::IsEmpty());
}

TEST_F(Sounds, AllMusicLoopsButTheVictoryTune) {
    // No music node exists yet, so there is nothing to play on and the call reports false.
    EXPECT_FALSE(SoundManager::PlayBGM(Sound::MusicBoss));
    const Engine::AudioSource& music = StartMusic();
    EXPECT_TRUE(music.IsPlaying() && music.Loops());
    EXPECT_EQ(music.Volume(), 0.5f);
    EXPECT_TRUE(SoundManager::PlayBGM(Sound::MusicWin));
    EXPECT_TRUE(music.IsPlaying() && !music.Loops());
}

TEST_F(Sounds, MusicThatStartedSilentCanBeTurnedUp) {
    SoundManager::SetMusicVolume(0);
    const Engine::AudioSource& music = StartMusic();
    EXPECT_TRUE(music.IsMuted());
    // Volume zero mutes the source, so raising the volume must lift the mute as well as set the
    // number.
    SoundManager::SetMusicVolume(0.8f);
    EXPECT_FALSE(music.IsMuted());
    EXPECT_EQ(music.Volume(), 0.8f);
}
