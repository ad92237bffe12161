/*
 * Builds nodes from JSON templates and calls component methods by name. Two small component types
 * describe their fields, events and methods to the engine; the fixture writes a gate template
 * whose left half refers to its right half. The tests then read the fields back, and the text that
 * the called methods append. The last test feeds in faulty documents and looks for the file and
 * the place in the message.
 */
#include "engine/scene/Type.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::AllOf;
using testing::HasSubstr;

namespace {

struct Latch : Component {
    enum class eState { None = -1, Close, Open };

    // The names given here are those that JSON and Node::Call use. Say has two overloads, so its
    // parameter type must be spelled out to choose the member pointer.
    static void Describe(Type<Latch>& type) {
        type.Field("state", &Latch::state);
        type.Field("speed", &Latch::speed);
        type.Field("partner", &Latch::partner);
        type.Event("Opened", &Latch::Opened);
        type.Method("Ring", &Latch::Ring);
        type.Method("SetSpeed", &Latch::SetSpeed);
        type.Method<int>("Say", &Latch::Say);
        type.Method<const std::string&>("Say", &Latch::Say);
        type.Method("Meet", &Latch::Meet);
    }

    // Virtual, so a call by name through the pointer to Latch's method still ends in Bell's
    // override.
    virtual void Ring() { said += "latch"; }
    void SetSpeed(float value) { speed = value; }
    void Say(int number) { said += "#" + std::to_string(number); }
    void Say(const std::string& text) { said += text; }
    void Meet(Latch* other) { partner = other; }

    eState state = eState::Close;
    float speed = 0;
    Ref<Latch> partner;
    Event<int> Opened;
    std::string said;
};

// Inherits Describe, and so takes the same fields and methods from JSON as a Latch.
struct Bell : Latch {
    void Ring() override { said += "bell"; }
};

struct Templates : EngineTest {
    Templates() {
        Register<Latch>("Latch");
        Register<Bell>("Bell");
        // The first call on "Opened" has no argument and passes on the event's own value; the
        // second always says "hi". Without a "with", speed is 1.
        WriteContent("Props/Gate.json", R"({"params": {"speed": 1}, "children": [
            {"name": "Left", "components": {"Latch": {"speed": "$speed", "partner": "../Right",
                "Opened": [{"target": "#Right", "call": "Say"}, {"target": ".", "call": "Say", "argument": "hi"}]}}},
            {"name": "Right", "components": {"Bell": {"speed": 7}}}]})");
        WriteContent("Loop.json", R"({"children": [{"template": "Loop"}]})");
        WriteContent("Torn.json", "{\n\"name\": ");
    }
};

TEST_F(Templates, CopiesAreVariedAndPointAtTheirOwnNodes) {
    // Makes Gate1 and Gate2 with speeds 2 and 3. The child named Right varies the template's own
    // Right instead of adding another: its state changes, its speed of 7 stays. The template is
    // found although its name is written in another case.
    Node& yard = Spawn(R"({"children": [
        {"each": [{"v": 2}, {"v": 3}], "name": "Gate${number}", "template": "props/GATE", "with": {"speed": "$v"},
         "children": [{"name": "Right", "components": {"Bell": {"state": "Open"}}}]}]})");
    const Latch& left = *yard.FindChild("Gate2/Left")->Get<Latch>();
    const Latch& right = *yard.FindChild("Gate2/Right")->Get<Latch>();
    EXPECT_EQ(left.speed, 3);
    EXPECT_EQ(left.partner.Get(), &right);
    EXPECT_EQ(right.state, Latch::eState::Open);
    EXPECT_EQ(right.speed, 7);

    // The number goes to the Say that takes an int, on the Right of this copy; Gate1 must hear
    // nothing.
    yard.FindChild("Gate2/Left")->Get<Latch>()->Opened.Raise(5);
    EXPECT_EQ(right.said, "#5");
    EXPECT_EQ(left.said, "hi");
    EXPECT_EQ(yard.FindChild("Gate1/Right")->Get<Latch>()->said, "");
}

TEST_F(Templates, CallsByNameReachEveryComponentAndPickTheOverload) {
    Node& node = Node::Create("node");
    Latch& latch = node.Add<Latch>();
    Bell& bell = node.Add<Bell>();
    // Ring takes no parameter, so the 3 is dropped and the call still reaches both components.
    node.Call("Ring", 3);
    node.Call("Say", 4);
    node.Call("Say", "!");
    node.Call("SetSpeed", 2);
    node.Call("Meet", &bell);
    EXPECT_EQ(latch.said, "latch#4!");
    EXPECT_EQ(bell.said, "bell#4!");
    EXPECT_EQ(bell.speed, 2);
    EXPECT_EQ(latch.partner.Get(), &bell);
    // A fraction fits neither overload and is not rounded to the int one; a Node is no Latch. Both
    // calls report that nobody took them.
    EXPECT_FALSE(node.Call("Say", 1.5f));
    EXPECT_FALSE(node.Call("Meet", &node));
}

TEST_F(Templates, MistakesNameTheFileAndThePlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("components": {"Hinge": {}})", "/Door/Hinge: unknown component"},
        {R"("components": {"Latch": {"sped": 1}})", "/Door/Latch/sped: unknown field"},
        {R"("components": {"Latch": {"speed": "fast"}})", "/Door/Latch/speed: expected a number"},
        {R"("components": {"Latch": {"state": "Ajar"}})", "\"Ajar\" is not one of"},
        {R"("components": {"Latch": {"partner": "../Nobody"}})", "there is no node"},
        {R"("components": {"Latch": {"Opened": [{"target": ".", "call": "Sing"}]}})", "has a method Sing"},
        {R"("template": "../Props/Gate")", "there is no resource"},
        {R"("template": "Props/Gate", "with": {"colour": 1})", "no such parameter"},
        {R"("postion": [0, 0, 0])", "/Door/postion: unknown key"},
        {R"("layer": "Sky")", "no layer"},
    };
    for (const auto& [door, message] : cases) {
        const std::string json = std::string(R"({"children": [{"name": "Door", )") + door + "}]}";
        EXPECT_THAT(FailureOf([&json] { Spawn(json); }), AllOf(HasSubstr("test.json"), HasSubstr(message)));
    }
    EXPECT_THAT(FailureOf([] { Resources::Load<Template>("Loop"); }), HasSubstr("includes itself"));
    EXPECT_THAT(FailureOf([] { Resources::Load<Template>("Torn"); }),
                AllOf(HasSubstr("Torn.json"), HasSubstr("line 2")));
    // A spawn that fails halfway must leave no nodes behind.
    EXPECT_THAT(Node::Roots(), testing::IsEmpty());
}

} // namespace
