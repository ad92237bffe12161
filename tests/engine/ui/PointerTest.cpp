/*
 * Sends pointer and key input to widgets and colliders and checks who hears it. Most tests attach
 * an Ear to a named node, press, move or release through the fixture's helpers, and then compare
 * the signs it collected. Taking the signs also empties the Ear, so each check covers what
 * happened since the one before. Positions are canvas units from the centre, and OnScreen converts
 * them where a call wants pixels.
 */
#include "UiTest.h"
#include "engine/scene/Type.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Ui.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Joystick.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"

using namespace Engine;

namespace {

/// Notes what it hears: v for down, ^ for up and ! for a click.
class Ear : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent&) override { m_Heard += 'v'; }
    void OnPointerUp(const PointerEvent&) override { m_Heard += '^'; }
    void OnPointerClick(const PointerEvent&) override { m_Heard += '!'; }

    std::string Take() { return std::exchange(m_Heard, {}); }

private:
    std::string m_Heard;
};

class Pointers : public UiTest {
protected:
    // The node must already exist under this name, as the result of Find is used without a check.
    static Ear& Listen(std::string_view name) { return Node::Find(name)->Add<Ear>(); }

    void Type(Key key) {
        Input::KeyDown(key);
        Input::KeyUp(key);
        Step(2);
    }
};

} // namespace

TEST_F(Pointers, EveryDownHasItsUpButOnlyATapClicks) {
    Show(R"({"template": "UI/Button"})");
    Ear& ear = Listen("Button");
    Node& node = ear.GetNode();
    // Each entry runs between a press and a release at the centre. Order matters: the sixth leaves
    // the button disabled, which is why the last hears nothing.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] {}, "v^!"},
        {[&] {
             // The finger is released away from the button, so the press ends without a click, and
             // the release that the loop sends afterwards must stay unheard.
             Move({300, 0}), Up({300, 0});
         },
         "v^"},
        {[&] {
             // A second finger on a button already held adds no signs of its own.
             Down({5, 5}, 1), Up({5, 5}, 1);
         },
         "v^!"},
        {[] { Input::ReleaseAll(); }, "v^"},
        {[&] { node.SetActive(false), Step(), node.SetActive(true); }, "v^"},
        {[&] { node.Get<Button>()->SetInteractable(false); }, "v^"},
        {[] {}, ""},
    };
    for (const auto& [meanwhile, heard] : cases) {
        Down({0, 0});
        meanwhile();
        Up({0, 0});
        EXPECT_EQ(ear.Take(), heard);
        EXPECT_FALSE(node.Get<Button>()->IsHeld());
    }
}

TEST_F(Pointers, AButtonMayDestroyItsWholeCanvas) {
    const Ref<Node> canvas = &Show(R"({"template": "UI/Button"})");
    // The canvas goes away while its own button is still reporting the press. The lambda holds a
    // copy of the Ref, which turns false once the node is gone.
    canvas->GetBelow<Button>()->Pressed.Subscribe([canvas] { canvas->Destroy(); });
    Tap({0, 0});
    EXPECT_FALSE(canvas);
    EXPECT_FALSE(Ui::IsOverUi(OnScreen({0, 0})));
}

TEST_F(Pointers, AWindowOfHigherOrderCoversEarlierAndLaterButtonsAndTheirKeys) {
    Node& window = *Show(R"({"template": "UI/Window", "components": {"Canvas": {"order": 5}}},
        {"name": "Pause", "template": "UI/Button", "with": {"key": "Escape"}})")
                        .FindChild("Window");
    Ear &pause = Listen("Pause"), &close = Listen("Close");
    // The tap lands on the window itself, so neither button hears it. The Escape that follows goes
    // to Close although Pause names that key and comes later in the canvas.
    Tap({0, 0});
    Type(Key::Escape);
    EXPECT_EQ(pause.Take(), "");
    EXPECT_EQ(close.Take(), "v^!");
    EXPECT_EQ(Inspection::NodeAt(OnScreen({0, 0})), &window);
    // A covered button does not count as tappable, so Pause is left out.
    ASSERT_EQ(Inspection::Tappables().size(), 1u);
    EXPECT_EQ(Inspection::Tappables()[0].node, &close.GetNode());

    window.SetActive(false);
    Type(Key::Escape);
    EXPECT_EQ(pause.Take(), "v^!");
}

TEST_F(Pointers, TwoThumbsWorkTheStickAndAButton) {
    Node& canvas = Show(R"({"template": "UI/Joystick"}, {"template": "UI/ActionButton"})");
    const Joystick& stick = *Joystick::Current();
    const Vec2 middle = stick.GetNode().Position();
    Down(middle + Vec2(33, 0), 0);
    Down({0, 0}, 1);
    // An offset of 33 gives half a deflection, so 66 gives a full one. The move to 400 below must
    // be held to a length of 1, and the finger keeps the stick even that far outside.
    EXPECT_THAT(stick.Direction(), IsNear(Vec2(0.5f, 0), 0.01f));
    Move(middle + Vec2(0, 400), 0);
    EXPECT_THAT(stick.Direction(), IsNear(Vec2(0, 1), 0.01f));
    Up(middle, 0);
    EXPECT_EQ(stick.Direction(), Vec2(0));
    // Lifting the first finger must not release the button that the second one holds.
    EXPECT_TRUE(canvas.GetBelow<Button>()->IsHeld());

    Input::KeyDown(Key::A);
    Input::KeyDown(Key::S);
    Step();
    // Two keys make a diagonal of length 1, hence 0.707 on each axis and not 1.
    EXPECT_THAT(stick.Direction(), IsNear(Vec2(-0.707f), 0.01f));
}

TEST_F(Pointers, ADragScrollsAListInPlaceOfClickingAndStopsAtItsEnd) {
    Show(R"({"template": "UI/List", "with": {"size": [300, 220], "cell": 100, "spacing": 0, "columns": 1},
        "children": [{"name": "View/Cells", "children": [{"each": 4, "name": "Row${number}", "template": "UI/Button"}]}]})");
    Ear &first = Listen("Row1"), &third = Listen("Row3");
    Step();
    // The third row reaches down to here, but the list is 220 high and ends at -110.
    Tap({0, -150});
    EXPECT_EQ(third.Take(), "") << "it is cut off";

    Down({0, 50});
    // Four rows of 100 in a height of 220 leave about 180 to scroll, less than the 300 dragged.
    // Stopped at the end, the third row lies under (0, 50), whereas a list that went the whole way
    // would have the fourth there.
    Move({0, 350});
    Up({0, 350});
    RunFor(1);
    EXPECT_EQ(first.Take(), "v^");
    Tap({0, 50});
    EXPECT_EQ(third.Take(), "v^!");
}

TEST_F(Pointers, SlidersAndTogglesReportEachChangeOnce) {
    Node& canvas = Show(R"({"template": "UI/Slider", "with": {"size": [448, 72], "max": 10, "wholeNumbers": true}},
        {"template": "UI/Toggle", "with": {"at": [0, 200]}})");
    std::vector<float> values;
    Slider& slider = *canvas.GetBelow<Slider>();
    slider.Changed.Subscribe([&](float value) {
        values.push_back(value);
        // Setting the value inside its own report raises a nested report of 8. That one sets 8
        // again, which is no change, so the recursion ends there.
        slider.SetValue(std::min(value, 8.0f));
    });
    // The track runs from -200 to 200, so -82 means 2.95 and -78 means 3.05. Both round to 3,
    // which is reported once. The release far to the right is held to 10, and the callback brings
    // it down to 8.
    Down({-82, 0});
    Move({-78, 0});
    Up({900, 0});
    EXPECT_THAT(values, testing::ElementsAre(3, 10, 8));
    // A value of 8 out of 10 lies at -200 + 0.8 * 400 = 120.
    EXPECT_NEAR(Node::Find("Handle")->Position().x, 120, 0.01f);
    EXPECT_FLOAT_EQ(Node::Find("Slider/Track/Fill")->Get<Image>()->Fill(), 0.8f);

    Tap({0, 200});
    EXPECT_TRUE(canvas.GetBelow<Toggle>()->IsOn());
    EXPECT_TRUE(Node::Find("Toggle/On") && !Node::Find("Toggle/Off"));
}

TEST_F(Pointers, PressesReachCollidersPastWallsAndSeeThroughWidgetsOnly) {
    Spawn(R"({"children": [
        {"name": "Eye", "tag": "MainCamera", "position": [0, 0, -10], "components": {"Camera": {}}},
        {"name": "Wall", "position": [0, 0, -5], "components": {"BoxCollider": {}}},
        {"name": "House", "children": [{"name": "Door", "components": {"BoxCollider": {}}}]}]})");
    // The Ear sits on the parent, while the collider belongs to the Door below it. The Wall stands
    // nearer to the camera but has no listener, so the press passes it.
    Ear& house = Listen("House");
    Step(2);
    for (const auto& [rect, heard] :
         {std::pair{"{}", "v^!"}, {R"({"blocks": true})", ""}, {R"({"blocks": true, "seeThrough": true})", "v^!"}}) {
        Node& canvas = Show(fmt::format(R"({{"name": "Sheet", "components": {{"Rect": {}}}}})", rect));
        Tap({0, 0});
        EXPECT_EQ(house.Take(), heard) << rect;
        // The sheet has to go before the next round, or it would still lie over the scene when the
        // next tap comes.
        canvas.Destroy();
    }
    // With the sheets gone one tappable remains, so listeners behind colliders are counted as well
    // as widgets.
    EXPECT_EQ(Inspection::Tappables().size(), 1u);
}
