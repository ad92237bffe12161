/*
 * Drives nodes, components, scenes, events and routines through whole frames and checks the order
 * in which things happen. Components append words to one shared list from their callbacks; a test
 * steps the engine and compares that list with the sequence it expects. The fixture empties the
 * list and registers the component types by the names that the scenes' JSON uses. Handles are
 * checked beside the list, because a plain reference to a node dangles once the node is destroyed.
 */
#include "engine/content/Document.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

// Outlives a single test, and freeing a Holder writes to it too, so the fixture clears it first.
std::vector<std::string> heard;

/// Reports its callbacks, and can be told to do something inside one of them.
struct Witness : Component {
    // The word is recorded before the action runs, so the list keeps the order of callbacks even
    // if the action destroys this node. The exchange takes the action out of the component before
    // calling it: it runs once at most, and no longer depends on a member that may be freed
    // meanwhile.
    void Hear(const std::string& what) {
        heard.push_back(GetNode().Name() + " " + what);
        if (what == when)
            std::exchange(action, [] {})();
    }

    void OnCreate() override { Hear("create"); }
    void OnEnable() override { Hear("enable"); }
    void OnStart() override { Hear("start"); }
    void OnUpdate(float) override { Hear("update"); }
    void OnLateUpdate(float) override { Hear("late"); }
    void OnDisable() override { Hear("disable"); }
    void OnDestroy() override { Hear("destroy"); }

    // Stays empty unless a test sets it, and then matches no callback. Set the action along with
    // it, as calling an empty function throws.
    std::string when;
    std::function<void()> action;
};

/// Holds what its scene alone uses, and tells when it is freed.
struct Holder : Component {
    static void Describe(Type<Holder>& type) { type.Field("notes", &Holder::notes); }
    ~Holder() override { heard.emplace_back("holder freed"); }

    Asset<Document> notes;
};

struct Nodes : EngineTest {
    Nodes() {
        heard.clear();
        Register<Witness>("Witness");
        Register<Holder>("Holder");
        WriteContent("Scenes/A.json", R"({"children": [{"name": "a", "components": {"Witness": {}}}]})");
        WriteContent("Scenes/B.json", R"({"children": [{"name": "b", "components": {"Witness": {}}}]})");
    }
};

TEST_F(Nodes, ComponentsHearTheirLifeInOrder) {
    Node& node = Spawn(R"({"name": "a", "active": false, "components": {"Witness": {}},
                           "children": [{"name": "b", "components": {"Witness": {}}}]})");
    Step();
    // Inactivity holds back even OnCreate, and the child waits with its parent although it is
    // active itself.
    EXPECT_THAT(heard, testing::IsEmpty());
    node.SetActive(true);
    Step();
    node.Destroy();
    // Each phase passes over parent and child before the next phase begins. The last four words
    // come from Destroy() itself, as no step follows it.
    EXPECT_THAT(heard, ElementsAre("a create", "b create", "a enable", "b enable", "a start", "b start", "a update",
                                   "b update", "a late", "b late", "a disable", "b disable", "a destroy", "b destroy"));
}

TEST_F(Nodes, HandleToDestroyedNodeIsNullAlsoAfterItsSlotIsReused) {
    const Ref<Node> parent = &Node::Create("parent");
    const Ref<Node> child = &Node::Create("child", parent);
    const Ref<Component> component = &child->Add<Witness>();
    parent->Destroy();
    EXPECT_FALSE(parent || child || component);
    Step();
    // Eight newcomers outnumber the two destroyed nodes, so that freed slots are taken again. A
    // handle that knew its slot alone would now point to a stranger.
    for (int i = 0; i < 8; ++i)
        Node::Create("newcomer");
    EXPECT_FALSE(parent || child || component);
}

TEST_F(Nodes, DestroyingInsideAnyOwnCallbackIsSafe) {
    for (const char* callback : {"create", "enable", "start", "update", "late", "disable", "destroy"}) {
        heard.clear();
        const Ref<Node> parent = &Node::Create("parent");
        Node& node = Node::Create("n", parent);
        // Inactive while the witness is armed, or its "create" could pass before the action is
        // set.
        node.SetActive(false);
        Witness& witness = node.Add<Witness>();
        witness.when = callback;
        witness.action = [parent] { parent->Destroy(); };
        // The node may die during the next calls, so from there on it is reached through this
        // handle.
        const Ref<Node> handle = &node;
        node.SetActive(true);
        Step();
        // Still alive for "disable" and "destroy", which nothing has triggered yet. Destroying it
        // here makes its own callback destroy the parent while the child is already being
        // destroyed.
        if (handle)
            handle->Destroy();
        Step();
        EXPECT_FALSE(parent || handle) << callback;
        EXPECT_EQ(std::ranges::count(heard, "n destroy"), 1) << callback;
        EXPECT_EQ(heard.back(), "n destroy") << callback;
    }
}

TEST_F(Nodes, SceneSearchSkipsInactiveNodesAndChildLookupDoesNot) {
    Node& root = Spawn(R"({"name": "Root", "children": [
        {"name": "Panel", "active": false, "children": [{"name": "Button"}]},
        {"name": "Panel", "children": [{"name": "Button", "tag": "shown"}]}]})");
    // The first Panel is inactive, so the search passes it by and finds the tagged button of the
    // second.
    EXPECT_EQ(Node::Find("Panel/Button"), Node::FindTagged("shown"));
    EXPECT_EQ(root.FindChild("Panel/Button")->Tag(), "");
    root.SetActive(false);
    EXPECT_EQ(Node::Find("Button"), nullptr);
}

TEST_F(Nodes, TransformsFollowParentsAndSurviveReparenting) {
    Node& parent = Spawn(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2,
                             "children": [{"name": "child", "position": [0, 0, 1]}]})");
    Node& child = *parent.FindChild("child");
    // Scaled by 2, (0, 0, 1) becomes (0, 0, 2); the quarter turn about Y makes it (2, 0, 0), and
    // the parent's position adds (1, 0, 0).
    EXPECT_THAT(child.Position(), IsNear(Vec3(3, 0, 0), 1e-5f));
    parent.SetPosition({1, 5, 0});
    // Leaving the parent keeps the place in the world, so the parent's turn and scale of 2 move
    // into the child's own values.
    child.SetParent(nullptr);
    EXPECT_THAT(child.Position(), IsNear(Vec3(3, 5, 0), 1e-5f));
    EXPECT_THAT(child.Forward(), IsNear(Axis::Right, 1e-5f));
    EXPECT_THAT(child.LocalScale(), IsNear(Vec3(2), 1e-5f));
    EXPECT_THAT(ToEuler(FromEuler({30, 200, 10})), IsNear(Vec3(30, 200, 10), 1e-2f));
}

TEST_F(Nodes, SceneChangesBetweenFramesOnceAndSparesLastingNodes) {
    Scenes::Load("A");
    Step();
    // A child of a node that goes with scene A, so it must also survive the end of its parent.
    const Ref<Node> lasting = &Node::Create("lasting", Node::Find("a"));
    lasting->KeepAcrossScenes();
    heard.clear();
    Scenes::Load("B");
    Scenes::Load("B");
    // Load only notes the wish; the change comes with the next step, once for both calls.
    EXPECT_EQ(Scenes::Current(), "A");
    Step();
    EXPECT_THAT(heard, ElementsAre("a disable", "a destroy", "b create", "b enable", "b start", "b update", "b late"));
    EXPECT_EQ(Node::Find("lasting"), lasting.Get());

    Scenes::Load("A", Scenes::Mode::Additive);
    Step();
    EXPECT_TRUE(Node::Find("a") && Node::Find("b"));
    EXPECT_EQ(Scenes::Current(), "B");
}

TEST_F(Nodes, ASceneChangeFreesTheOldSceneAndWhatOnlyItUsedBeforeTheNewOneIsMade) {
    WriteContent("Notes.data.json", "{}");
    WriteContent("Scenes/C.json", R"({"children": [{"name": "c", "components": {"Holder": {"notes": "Notes"}}}]})");
    Restart();
    Scenes::Load("C");
    Step();
    // Weak, so that the test does not keep the document alive itself.
    const std::weak_ptr<const Document> notes = Resources::Load<Document>("Notes");
    // Starts as true, so the test also fails if the event is never raised.
    bool notesHeldAtTheChange = true;
    Scenes::Unloaded().Subscribe([&] { notesHeldAtTheChange = !notes.expired(); });
    heard.clear();
    Scenes::Load("B");
    Step();
    EXPECT_THAT(heard, ElementsAre("holder freed", "b create", "b enable", "b start", "b update", "b late"));
    EXPECT_FALSE(notesHeldAtTheChange);
}

TEST_F(Nodes, ListenersMayLeaveAndJoinWhileAnEventIsRaised) {
    Event<int> event;
    Node& first = Node::Create("first");
    Node& second = Node::Create("second");
    Node& third = Node::Create("third");
    std::vector<std::string> calls;
    // The listener removes itself, yet goes on using its captures, so the event must keep it alive
    // until it returns. Raise(1) reaches neither the destroyed second node nor the third, which
    // joined during the raise; Raise(2) reaches the third alone.
    event.Subscribe(&first, [&] {
        calls.emplace_back("first");
        event.Unsubscribe(&first);
        second.Destroy();
        event.Subscribe(&third, [&](int value) { calls.push_back(std::to_string(value)); });
    });
    event.Subscribe(&second, [&] { calls.emplace_back("second"); });
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(calls, ElementsAre("first", "2"));
}

Routine Inner(int* progress) {
    co_await Seconds(0.5f);
    *progress = 2;
}

Routine Outer(int* progress) {
    *progress = 1;
    co_await Inner(progress);
    co_await RealSeconds(0.5f);
    *progress = 3;
}

TEST_F(Nodes, RoutinesFollowTheirClockAndEndWithTheirNode) {
    Witness& owner = Node::Create("owner").Add<Witness>();
    int progress = 0;
    Time::SetScale(0.5f);
    owner.Run(Outer(&progress));
    // At half speed 0.5 s of game time takes 1 s, which is 60 steps: after 59 the routine still
    // waits.
    Step(59);
    EXPECT_EQ(progress, 1);
    Step();
    EXPECT_EQ(progress, 2);
    Time::SetScale(0);
    // Game time stands still, but 30 steps are half a real second, which ends the second wait.
    Step(30);
    EXPECT_EQ(progress, 3);

    Time::SetScale(1);
    bool called = false;
    const RoutineHandle routine = owner.Run(Outer(&progress));
    owner.CallAfter(0.5f, [&called] { called = true; });
    // Switching the node off ends its routines for good, but not its delayed calls. Progress stays
    // at 1 because Run had already carried the routine to its first wait.
    owner.GetNode().SetActive(false);
    owner.GetNode().SetActive(true);
    RunFor(2);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(progress, 1);
    EXPECT_TRUE(called);
}

} // namespace
