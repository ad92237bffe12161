#include "MetaGameTest.h"
#include "actors/sound/SoundManager.h"
#include "engine/ui/Rect.h"

using namespace Quoril;

namespace {

class Options : public MetaGameTest {
protected:
    void Open() {
        Start();
        Visit(Keys::LobbyScene);
        Tap({"Overlay/Settings"});
        m_Player->Wait(0.4f);
    }

    void Slide(const std::string& bar, float share) {
        const Engine::Box2 track = NodeAt(Body + bar + "/Slider/Track").Get<Engine::Rect>()->ScreenBounds();
        m_Player->TapAt(track.min + track.Size() * Vec2(share, 0.5f));
    }

    const std::string Body = "Options/Window/Frame/Body/";
};

TEST_F(Options, VolumesAndLanguageOutlastTheRun) {
    InEarlierProcess([this] {
        Open();
        EXPECT_EQ(TextAt(Body + "Music/Step"), "5");
        EXPECT_FALSE(m_Player->CanTap("GiveUp") || m_Player->CanTap("Privacy"));
        Slide("Music", 0.7f);
        Slide("Sounds", 0);
        Tap({"Language/ru"});
        m_Player->Expect("Настройки");
        Tap({"Resume", "Walk"});
    });

    Open();
    EXPECT_FLOAT_EQ(SoundManager::GetMusicVolume(), 0.7f);
    EXPECT_EQ(SoundManager::GetEffectsVolume(), 0);
    EXPECT_EQ(TextAt(Body + "Music/Step"), "7");
    EXPECT_TRUE(NodeAt(Body + "Sounds/Off").IsActive());
    EXPECT_TRUE(NodeAt(Body + "Language/ru/Mark").IsActive());
}

TEST_F(Options, OnlyAWebAddressIsHandedToTheBrowser) {
    std::vector<std::string> opened;
    m_Options.browser = [&opened](const std::string& address) { opened.push_back(address); };
    const auto tapPolicyAt = [&](std::string_view address) {
        WriteSettings(fmt::format(R"({{ "links": {{ "privacyPolicy": "{}" }} }})", address));
        Open();
        Tap({"Privacy"});
    };

    InEarlierProcess([&] {
        tapPolicyAt("file:///etc/passwd");
        EXPECT_THAT(opened, testing::IsEmpty());
    });
    tapPolicyAt("https://example.org/privacy");
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/privacy"));
}

} // namespace
