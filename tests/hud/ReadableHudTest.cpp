/*
 * Starts the battle on screens of several sizes and asks the inspection of visible texts which
 * ones are too small to read. One fixture serves two suites: the first expects no such text from
 * the smallest supported window upwards, the second expects the experience value to be reported on
 * smaller screens, which shows that the check can fail.
 */
#include "engine/platform/Window.h"
#include "engine/ui/Inspection.h"
#include "hud/HudTest.h"

namespace Quoril {
namespace {

/// The battle's screen, with the friend and a boss, on a screen of the size given.
class ReadableHud : public HudTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        // The size must be in the options before the game starts.
        m_Options.screenSize = GetParam();
        HudTest::SetUp();
        Start();
        PlayerHelper::SpawnFriendHero()->PlaceAt(Hero().Position() + Vec3(3, 0, 0));
        Call("Boss");
        Play().Wait(1);
    }

    static std::vector<std::string> TooSmall() {
        std::vector<std::string> paths;
        for (const Engine::Inspection::VisibleText& shown : Engine::Inspection::VisibleTexts())
            if (shown.IsTooSmall())
                paths.push_back(shown.node->Path());
        return paths;
    }
};

using BelowTheSmallestWindow = ReadableHud;

TEST_P(ReadableHud, EveryTextCanBeRead) {
    // An empty list would also come from a text that is not shown, so the smallest one is first
    // proved to be on the screen.
    ASSERT_TRUE(Sees(TextAt("Status/Experience/Value")));
    EXPECT_THAT(TooSmall(), testing::IsEmpty());
}

TEST_P(BelowTheSmallestWindow, TheHeroesExperienceIsTooSmallToRead) {
    EXPECT_THAT(TooSmall(), testing::Contains(testing::EndsWith("Status/Experience/Value")));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReadableHud,
                         testing::Values(Engine::Window::SmallestSize, glm::ivec2(640, 900), glm::ivec2(1280, 720),
                                         glm::ivec2(1024, 768), glm::ivec2(2400, 1080)));
INSTANTIATE_TEST_SUITE_P(Sizes, BelowTheSmallestWindow, testing::Values(glm::ivec2(640, 360), glm::ivec2(600, 480)));

} // namespace
} // namespace Quoril
