/*
 * Plays the options window in the town: the volume bars, the language and the privacy button. Each
 * test changes something in an earlier process and looks at the outcome there or, for the saved
 * options, in the run that follows. The privacy tests replace the browser with a function that
 * notes the address or refuses it, and write the address into the settings before the game starts.
 * The last one measures the message box at several screen sizes in both languages.
 */
#include "MetaGameTest.h"
#include "actors/sound/SoundManager.h"
#include "engine/platform/Window.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Rect.h"

#include <fstream>

using namespace Quoril;

namespace {

class Options : public MetaGameTest {
protected:
    // Starts the game itself, so the settings, the browser and the screen size have to be in place
    // before this call.
    void Open() {
        Start();
        Visit(Keys::LobbyScene);
        Tap({"Overlay/Settings"});
        m_Player->Wait(0.4f);
    }

    // Taps the track at half its height, `share` of the way from its left end: 0.7 on a track 200
    // pixels wide is 140 pixels in.
    void Slide(const std::string& bar, float share) {
        const Engine::Box2 track = NodeAt(Body + bar + "/Slider/Track").Get<Engine::Rect>()->ScreenBounds();
        m_Player->TapAt(track.min + track.Size() * Vec2(share, 0.5f));
    }

    const std::string Body = "Options/Window/Frame/Body/";
};

TEST_F(Options, VolumesAndLanguageOutlastTheRun) {
    InEarlierProcess([this] {
        Open();
        // The step shows the volume in tenths: 5 on a new save, and 7 in the next run after the
        // tap at 0.7.
        EXPECT_EQ(TextAt(Body + "Music/Step"), "5");
        EXPECT_FALSE(m_Player->CanTap("GiveUp"));
        EXPECT_TRUE(m_Player->CanTap("Privacy"));
        Slide("Music", 0.7f);
        Slide("Sounds", 0);
        Tap({"Language/ru"});
        m_Player->Expect("Настройки");
        Tap({"Resume", "Walk"});
    });

    // Nothing is tapped on the bars in this run, so the values below can come only from what the
    // earlier one saved.
    Open();
    EXPECT_FLOAT_EQ(SoundManager::GetMusicVolume(), 0.7f);
    EXPECT_EQ(SoundManager::GetEffectsVolume(), 0);
    EXPECT_EQ(TextAt(Body + "Music/Step"), "7");
    EXPECT_TRUE(NodeAt(Body + "Sounds/Off").IsActive());
    EXPECT_TRUE(NodeAt(Body + "Language/ru/Mark").IsActive());
}

TEST_F(Options, ThePrivacyButtonOpensTheNamedWebPageOrElseTheStatementThatShips) {
    // Each case runs in a process of its own, so what it adds here never comes back and every case
    // starts with an empty list.
    std::vector<std::string> opened;
    m_Options.browser = [&opened](const std::string& address) {
        opened.push_back(address);
        return true;
    };
    struct Case {
        // `opens` is read in two ways: beside an address it is what the browser must be given,
        // empty for nothing at all; without an address it is a piece of the statement's text.
        std::string_view address, language, opens;
    };
    // Only a web address is handed on; a statement is the page of the game's language.
    const Case cases[] = {{"file:///etc/passwd", "en", ""},
                          {"https://example.org/privacy", "en", "https://example.org/privacy"},
                          {"", "en", "sends nothing anywhere"},
                          {"", "ru", "ничего никуда не отправляет"}};
    for (const auto& [address, language, opens] : cases) {
        SCOPED_TRACE(language);
        InEarlierProcess([&] {
            // The doubled braces come out as single ones in the JSON; only the inner pair takes
            // the address.
            WriteSettings(fmt::format(R"({{ "links": {{ "privacyPolicy": "{}" }} }})", address));
            Open();
            // The language is chosen first, because the statement that opens is the one in the
            // language of that moment.
            Tap({fmt::format("Language/{}", language), "Privacy"});
            if (!address.empty()) {
                EXPECT_THAT(opened, testing::ElementsAreArray(opens.empty() ? std::vector<std::string_view>{}
                                                                            : std::vector{opens}));
                return;
            }
            // Guards opened[0] below. A failure leaves only this lambda, and InEarlierProcess then
            // turns it into an exit code that fails the test.
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_THAT(opened[0],
                        testing::MatchesRegex(fmt::format("file:///.*/Publisher/Privacy/{}\\.html", language)));
            // Cuts off the scheme and two slashes; the third slash stays as the start of an
            // absolute path.
            std::ifstream page(opened[0].substr(std::string_view("file://").size()));
            EXPECT_THAT(std::string(std::istreambuf_iterator<char>(page), {}), testing::HasSubstr(std::string(opens)));
        });
    }
}

TEST_F(Options, WithoutABrowserThePrivacyButtonSaysWhereThePageIs) {
    // Returning false tells the game that no page was opened, which brings up the message.
    m_Options.browser = [](const std::string&) { return false; };
    struct Case {
        // `where` is a web address in full, but for the statement only the end of its path, since
        // the directories before it depend on the machine.
        std::string_view address, language, title, where;
    };
    const Case cases[] = {{"https://example.org/privacy", "en", "Page not opened", "https://example.org/privacy"},
                          {"", "ru", "Страница не открылась", "/Publisher/Privacy/ru.html"}};
    for (const auto& [address, language, title, where] : cases) {
        SCOPED_TRACE(language);
        InEarlierProcess([&] {
            WriteSettings(fmt::format(R"({{ "links": {{ "privacyPolicy": "{}" }} }})", address));
            Open();
            Tap({fmt::format("Language/{}", language), "Privacy"});
            m_Player->Expect(title);
            EXPECT_TRUE(m_Player->Sees(where));
            // A browser that does not open is answered with a message and not logged as an error.
            EXPECT_EQ(Log::ErrorCount(), 0);
        });
    }
}

TEST_F(Options, ALongAddressWrapsReadablyInsideItsBoxWhoseTitleLeavesTheOptionsTitleClear) {
    m_Options.browser = [](const std::string&) { return false; };
    // Without a single space, the address can wrap only if lines may break inside a word.
    const std::string address =
        "https://publisher.example.com/legal/privacy-policy/games/quoril/"
        "statement-for-players-in-every-country-and-language/index.html?lang=en&version=2026-12-30";
    const auto bounds = [](std::string_view path) { return NodeAt(path).Get<Engine::Rect>()->ScreenBounds(); };
    for (const glm::ivec2& size : {Engine::Window::SmallestSize, glm::ivec2(1280, 720), glm::ivec2(1920, 1080)})
        for (const std::string_view language : {"en", "ru"}) {
            SCOPED_TRACE(fmt::format("{}x{} {}", size.x, size.y, language));
            // Set before the process begins, since Open makes the player from these options.
            m_Options.screenSize = size;
            InEarlierProcess([&] {
                WriteSettings(fmt::format(R"({{ "links": {{ "privacyPolicy": "{}" }} }})", address));
                Open();
                Tap({fmt::format("Language/{}", language), "Privacy"});
                m_Player->Wait(0.5f);
                const std::vector<Engine::Inspection::VisibleText> texts = Engine::Inspection::VisibleTexts();
                // Looked up by the end of its path, whatever stands above the pop-up in the tree.
                const auto desc = std::ranges::find_if(texts, [](const Engine::Inspection::VisibleText& shown) {
                    return shown.node->Path().ends_with("PF_PopUpSmallOkUI/Window/Frame/Body/Desc");
                });
                // Keeps the checks below from reading past the end when the box shows no text.
                ASSERT_NE(desc, texts.end());
                // The text still holds the address in one piece, so wrapping it for display puts
                // no breaks into it.
                EXPECT_THAT(desc->text, testing::HasSubstr(address));
                EXPECT_FALSE(desc->overflows);
                EXPECT_FALSE(desc->offScreen);
                EXPECT_GE(desc->pixels, Engine::Inspection::SmallestReadable);
                // Both ribbons are on the screen at once, and an empty intersection means that
                // neither title covers the other.
                EXPECT_TRUE(bounds("PF_PopUpSmallOkUI/Window/Frame/Ribbon")
                                .Intersection(bounds("Options/Window/Frame/Ribbon"))
                                .IsEmpty());
            });
        }
}

} // namespace
