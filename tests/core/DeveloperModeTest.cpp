/*
 * Drives the debug panel through the method names its buttons call and reads the outcome from its
 * labels and the active hero. The base fixture's set-up runs first, and the panel is then built
 * anew from its template for each test.
 */
#include "core/debug/DebugForTestUI.h"
#include "engine/ui/widgets/Text.h"
#include "game_support/GameTest.h"

namespace Quoril {
namespace {

class DeveloperMode : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        m_Root = Engine::Resources::Require<Engine::Template>("UIs/DebugForTest")->Instantiate();
    }

    void Press(std::string_view method, int times) {
        for (int i = 0; i < times; ++i)
            ASSERT_TRUE(m_Root->Call(method));
    }

    Engine::Text& Label(std::string_view name) { return *m_Root->FindBelow(name)->Get<Engine::Text>(); }

    Ref<Node> m_Root;
};

TEST_F(DeveloperMode, TheFifthTapShowsTheFrameRateWhichGoesOnDuringAPause) {
    Press("DevModeCountUp", 4);
    RunFor(1);
    EXPECT_FALSE(DebugForTestUI::GetDebugMode());
    EXPECT_EQ(Label("Fps").GetText(), "");

    Press("DevModeCountUp", 1);
    RunFor(1.2f, 1.0f / 16);
    EXPECT_EQ(Label("Fps").GetText(), "16.00");
    EXPECT_EQ(Label("Fps").GetColor().r, 1);
    // The rate has to come from unscaled frame time: with the scale at 0 it still moves from 16.00
    // to 64.00 once the steps are 1/64 s.
    Engine::Time::SetScale(0);
    RunFor(1.2f, 1.0f / 64);
    EXPECT_EQ(Label("Fps").GetText(), "64.00");
    EXPECT_EQ(Label("Fps").GetColor(), (Color{0, 1, 0}));
}

TEST_F(DeveloperMode, ThePanelPutsTheHeroAtTheStartOfALevelThatExists) {
    Press("PushHeroLvMinusBtn", 3);
    EXPECT_EQ(Label("Level").GetText(), "1");
    // Seventy presses from level 1 would reach 71, but the confirmed level is held at 60.
    Press("PushHeroLvPlusBtn", 70);
    Press("PushHeroLvConfirmBtn", 1);
    EXPECT_EQ(PlayerDataManager::ActiveHero().m_Lv, 60);
    EXPECT_EQ(PlayerDataManager::ActiveHero().m_Exp, FileManager::FindChExpFromId(60)->AcumExp + 0u);
}

} // namespace
} // namespace Quoril
