/*
 * Feeds key, pointer and SDL window events to Input and checks what each following frame sees.
 * Events given between two steps are held back, and Step makes them visible, so a test must step
 * before it reads touches or keys.
 */
#include "engine/input/Input.h"

#include "engine/input/WindowEvents.h"
#include "support/EngineTest.h"

#include <SDL2/SDL.h>

using namespace Engine;

class InputTest : public EngineTest {};

TEST_F(InputTest, PressesShorterThanAFrameAreEachSeen) {
    // Both taps begin and end before any frame, yet none of their four phases may be lost.
    for (int tap = 0; tap < 2; ++tap) {
        Input::PointerDown(0, {10, 10});
        Input::PointerUp(0, {14, 10});
    }
    EXPECT_TRUE(Input::Touches().empty());
    using enum Touch::Phase;
    // Each step shows one phase. The move from x = 10 to 14 arrives with the release, so only
    // Ended has a delta of 4.
    for (const Touch::Phase phase : {Began, Ended, Began, Ended}) {
        Step();
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
        EXPECT_EQ(Input::Touches()[0].delta, Vec2(phase == Ended ? 4 : 0, 0));
    }

    Input::KeyDown(Key::J);
    Input::KeyUp(Key::J);
    Step();
    EXPECT_TRUE(Input::Touches().empty());
    // The press shows in one frame, the release in the next, and by the third both are over.
    EXPECT_TRUE(Input::WasPressed(Key::J));
    Step();
    EXPECT_TRUE(Input::WasReleased(Key::J));
    Step();
    EXPECT_FALSE(Input::WasReleased(Key::J));
}

TEST_F(InputTest, LosingTheFocusLetsGoWithoutCountingAsARelease) {
    Input::KeyDown(Key::W);
    Input::KeyDown(Key::Left);
    Input::PointerDown(Input::Mouse, {5, 5});
    Step();
    // Left gives -1 on x and W gives 1 on y, so letters and arrows work together.
    EXPECT_EQ(Input::Axes(), Vec2(-1, 1));

    Input::ReleaseAll();
    Step();
    EXPECT_EQ(Input::Axes(), Vec2(0));
    EXPECT_FALSE(Input::WasReleased(Key::W));
    // A touch that is let go this way ends as Cancelled, so it can be told from a lifted finger.
    EXPECT_EQ(Input::Touches()[0].phase, Touch::Phase::Cancelled);

    // The button is still down in the real world, so its later move and release arrive and must
    // not bring the touch back.
    Input::PointerMove(Input::Mouse, {9, 9});
    Input::PointerUp(Input::Mouse, {9, 9});
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST(Keys, AreFoundByNameOrLabel) {
    for (const auto& [name, key] :
         {std::pair{"j", Key::J}, {"1", Key::Digit1}, {"ESC", Key::Escape}, {"Escape", Key::Escape}})
        EXPECT_EQ(KeyFromName(name), key) << name;
    EXPECT_FALSE(KeyFromName("Count"));
    EXPECT_FALSE(KeyFromName(""));
}

TEST_F(InputTest, TheWindowsEventsArriveWithTheOriginAtTheBottom) {
    // The override priority wins over a driver set in the environment, and the offscreen driver
    // needs no display.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    // The key events carry only a scancode, so keys must be recognised by that and not by the
    // symbol.
    for (SDL_Event event : {
             SDL_Event{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {SDL_SCANCODE_UP}}},
             SDL_Event{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {SDL_SCANCODE_D}}},
             SDL_Event{.button = {.type = SDL_MOUSEBUTTONDOWN,
                                 .button = SDL_BUTTON_LEFT,
                                 .state = SDL_PRESSED,
                                 .x = 320,
                                 .y = 180}},
             SDL_Event{.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.5f, .y = 1}},
             SDL_Event{.type = SDL_QUIT},
         })
        SDL_PushEvent(&event);
    PumpWindowEvents();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Step();

    EXPECT_EQ(Input::Axes(), Vec2(1, 1));
    ASSERT_EQ(Input::Touches().size(), 2u);
    // The window's y runs downwards: in a height of 720, y = 180 becomes 540. The finger's place
    // is a fraction of the window, so (0.5, 1) becomes (640, 0).
    EXPECT_EQ(Input::Touches()[0].position, Vec2(320, 540));
    EXPECT_EQ(Input::Touches()[1].position, Vec2(640, 0));
    EXPECT_FALSE(Input::IsKeyboardPresent());
    EXPECT_TRUE(Application::IsQuitting());
}
