// The state machine, the router, the controllers and the pools, driven through a small actor of the test's own.
#include "actors/controllers/BaseCtrl.h"
#include "actors/messages/SendObjMsgHelper.h"
#include "actors/objects/BaseActor.h"
#include "actors/pools/NameRegistry.h"
#include "actors/pools/NodePool.h"
#include "app/ComponentTypes.h"
#include "engine/scene/Type.h"
#include "support/EngineTest.h"

using namespace Quoril;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Watch registers all three handlers, Alarm only an enter handler and Nap none, so one actor shows
// how transitions behave when handlers are absent. The handlers leave their trace in notes, in the
// order they ran.
class Sentry : public BaseActor {
public:
    static constexpr int Watch = 1, Alarm = 2, Nap = 3;

    void Init(int uid) override {
        BaseActor::Init(uid);
        RegistState(Watch, &Sentry::Watch_Enter, &Sentry::Watch_Update, &Sentry::Watch_Exit);
        RegistState(Alarm, &Sentry::Alarm_Enter);
        RegisterMsgHandler(eCmd::Turn, &Sentry::OnMsg_Turn);
        RegisterMsgHandler(eCmd::MoveTo, &Sentry::OnMsg_MoveTo);
        RegisterMsgHandler(eCmd::CreateBullets, &Sentry::OnMsg_CreateBullets);
    }

    void Disable() override { notes.push_back("disable"); }
    // Relies on Init having filled the entry for Watch, so that this registration is the repeated
    // one.
    void RegistTwice() { RegistState(Watch, nullptr); }
    // The handler's parameter type, Turn_MsgData, does not fit the Attack command. The mismatch
    // has to be caught at registration, before any message is sent.
    void RegisterWrongPayload() { RegisterMsgHandler(eCmd::Attack, &Sentry::OnMsg_Turn); }

    std::vector<std::string> notes;
    // The directions of the latest CreateBullets message. Each message replaces the whole list, so
    // a fan of zero bullets leaves it empty.
    std::vector<Vec3> fan;

private:
    void Watch_Enter() {
        notes.push_back("watch");
        // ChangeState must wipe this value after the enter handler returns. If the 100 survived,
        // the one-second limit in Watch_Update would no longer be measured from the moment of
        // entry.
        m_StateTimer = 100;
    }

    void Watch_Update(float delta) {
        if (TickStateTimer(delta, 1))
            ChangeState(Alarm, {.iValue = 7});
    }

    // By the time an exit handler runs, both fields already describe the new transition: going
    // from Watch to Alarm gives "leave 1 for 2".
    void Watch_Exit() { notes.push_back(fmt::format("leave {} for {}", m_PrevState, m_CurState)); }
    void Alarm_Enter(const StateParam& param) { notes.push_back(fmt::format("alarm {}", param.iValue)); }
    void OnMsg_Turn(const Turn_MsgData& data) { Turn(data.targetPos, data.turnTime); }
    void OnMsg_MoveTo(const MoveTo_MsgData& data) { PlaceAt(data.targetPos); }
    void OnMsg_CreateBullets(const CreateBullets_MsgData& data) { fan.assign(data.dirs.begin(), data.dirs.end()); }
};

class SentryCtrl : public BaseCtrl {
public:
    void Init(int id, std::string_view targetName) override {
        BaseCtrl::Init(id, targetName);
        // A test calls Init twice on the same controller, so registering this handler again has to
        // be accepted, unlike a repeated RegistState on an actor.
        RegisterStateHandler(Sentry::Nap, &SentryCtrl::Nap_Update);
    }

    int naps = 0;

private:
    void Nap_Update() { ++naps; }
};

class Objects : public EngineTest {
protected:
    Objects() {
        RegisterActorTypes();
        Engine::Register<Sentry>("Sentry");
        // The key under "components" has to match the name the type is registered with above.
        // MakePool loads this template.
        WriteContent("Test/Sentry.json", R"({ "components": { "Sentry": {} } })");
    }

    static Sentry& Post(std::string_view name) {
        Sentry& sentry = Node::Create(name).Add<Sentry>();
        sentry.Init(1);
        sentry.SetName(name);
        return sentry;
    }

    // The pool type is a parameter so that a CtrlPool can be filled from the same template and
    // compared with an ObjectPool.
    template <class Pool = ObjectPool>
    static Pool MakePool(int size, int growth) {
        Pool pool;
        pool.Init(LoadTemplate("Test/Sentry"), size, growth);
        return pool;
    }
};

} // namespace

TEST_F(Objects, AChangeOfStateExitsThenEntersThenRestartsTheTimer) {
    Sentry& sentry = Post("Guard");
    sentry.ChangeState(Sentry::Watch);
    RunFor(0.9f);
    // Re-entering the current state counts as a full change: it exits, enters and starts the
    // second anew. After 1.8 seconds in total only 0.9 have passed since this call, so Watch still
    // holds; another 0.2 gives 1.1 and Alarm follows.
    sentry.ChangeState(Sentry::Watch);
    RunFor(0.9f);
    EXPECT_EQ(sentry.GetCurState(), Sentry::Watch);
    RunFor(0.2f);
    sentry.ChangeState(Sentry::Nap);
    EXPECT_THAT(sentry.notes, ElementsAre("watch", "leave 1 for 1", "watch", "leave 1 for 2", "alarm 7"));

    sentry.ChangeState(Sentry::Watch);
    sentry.notes.clear();
    // Enable puts the actor back to state 0 without running Watch_Exit, which is why notes stays
    // empty.
    sentry.Enable({});
    EXPECT_EQ(sentry.GetCurState(), 0);
    EXPECT_THAT(sentry.notes, IsEmpty());
}

TEST_F(Objects, MistakesInTheTablesStopTheProgram) {
    // In this style GoogleTest starts the test program afresh for each death test instead of
    // continuing from a bare fork, which matters when other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Sentry& sentry = Post("Guard");
    EXPECT_DEATH(sentry.RegistTwice(), "second handler");
    EXPECT_DEATH(sentry.RegisterWrongPayload(), "takes the payload");
}

TEST_F(Objects, ATurnTakesItsTimeUnlessALookCutsItShort) {
    Sentry& sentry = Post("Guard");
    SendObjMsgHelper::SendMsg_Turn("Guard", "Guard", {}, {}, {3, 0, 0}, false, 0.2f);
    // The direction is the whole offset to the target, not normalised, and is set at once. The
    // node follows gradually: after six frames it is halfway, at 45 degrees between (0, 0, 1) and
    // (1, 0, 0).
    EXPECT_EQ(sentry.GetDirection(), Vec3(3, 0, 0));
    Step(6);
    EXPECT_THAT(sentry.GetNode().Forward(), IsNear(Engine::Normalized(Vec3(1, 0, 1)), 0.01f));

    sentry.Look({0, 0, -5});
    // A zero vector and a turn toward the actor's own position give no direction, so both must
    // leave the last look in place. Half a second outlasts both turns, so a leftover of either
    // would show.
    sentry.Look({});
    sentry.Turn(sentry.Position(), 0.1f);
    RunFor(0.5f);
    EXPECT_EQ(sentry.GetDirection(), Vec3(0, 0, -1));
    EXPECT_THAT(sentry.GetNode().Forward(), IsNear(Vec3(0, 0, -1), 0.001f));
}

TEST_F(Objects, TheRouterTellsOnlyWhetherTheReceiverExists) {
    Sentry& sentry = Post("Guard");
    Node::Create("Rock");
    // The payload is the same whatever the command, so differing outcomes come from the command or
    // the receiver alone.
    const auto send = [](eCmd cmd, std::string_view receiver) {
        return ObjMsgRouter::SendObjMsg(cmd, MoveTo_MsgData(receiver, "Captain", {{}, {1, 0, 2}}));
    };
    EXPECT_FALSE(send(eCmd::MoveTo, "Nobody"));
    // Rock has no actor and Sentry has no handler for RushMoveTo, yet both sends return true: the
    // result does not say that the message was handled.
    EXPECT_TRUE(send(eCmd::MoveTo, "Rock"));
    EXPECT_TRUE(send(eCmd::RushMoveTo, "Guard"));
    EXPECT_EQ(sentry.Position(), Vec3(0));
    EXPECT_TRUE(send(eCmd::MoveTo, "Guard"));
    EXPECT_EQ(sentry.Position(), Vec3(1, 0, 2));

    ObjMsgRouter::Init();
    const MoveTo_MsgData relayed("Guard", "Captain", {{}, {4, 0, 4}});
    // The table is keyed by command, and at() throws if the command has no entry, so a missing
    // relay fails the test.
    ObjMsgRouter::m_RelayMsgHandlers.at(relayed.GetCmd())(relayed);
    EXPECT_EQ(sentry.Position(), Vec3(4, 0, 4));

    sentry.GetNode().SetActive(false);
    EXPECT_FALSE(send(eCmd::MoveTo, "Guard"));
}

TEST_F(Objects, AFanIsSpreadEvenlyAroundItsDirection) {
    Sentry& sentry = Post("Guard");
    const auto fanOf = [&sentry](int count, float angle) {
        SendObjMsgHelper::SendMsg_CreateBullets("Guard", "Guard", {0, 0, 1}, {}, {}, count, angle);
        return sentry.fan;
    };
    const auto toward = [](float x, float z) { return IsNear(Vec3(x, 0, z), 0.001f); };
    // The angle lies between neighbours and is not the width of the fan: three bullets at 90
    // degrees go to -90, 0 and 90. A single bullet keeps the direction unchanged.
    EXPECT_THAT(fanOf(3, 90), ElementsAre(toward(-1, 0), toward(0, 1), toward(1, 0)));
    EXPECT_THAT(fanOf(1, 90), ElementsAre(toward(0, 1)));
    EXPECT_THAT(fanOf(0, 90), IsEmpty());
    EXPECT_EQ(fanOf(100, 1).size(), 100);
}

TEST_F(Objects, AControllerActsOnlyWhileAwakeAndInItsStates) {
    Sentry& sentry = Post("Guard");
    SentryCtrl& ctrl = Node::Create("Controller").Add<SentryCtrl>();
    ctrl.Init(3, "Guard");
    EXPECT_EQ(ctrl.GetNode().Name(), "Guard_Ctrl");

    sentry.ChangeState(Sentry::Nap);
    Step();
    ctrl.SetAwake(true);
    Step(2);
    sentry.ChangeState(Sentry::Alarm);
    Step();
    // Three steps pass in Nap and one in Alarm. The first comes before the controller is awake and
    // the last has no handler, which leaves two.
    EXPECT_EQ(ctrl.naps, 2);

    const Log::Capture log;
    ctrl.Init(3, "Nobody");
    EXPECT_FALSE(ctrl.IsAwake());
    // Waking a controller that found no actor must be harmless: the whole sequence logs a single
    // error.
    ctrl.SetAwake(true);
    Step();
    EXPECT_THAT(log.Lines(Log::Level::Error), ElementsAre("Not Found BaseActor"));
}

TEST_F(Objects, APoolIssuesInTheOrderOfReturnAndGrowsWhenDry) {
    ObjectPool pool = MakePool(2, GrowByOne);
    Node *a = pool.Pop(), *b = pool.Pop(), *c = pool.Pop();
    // Uids run on from those of the first two, so the object added by growth gets 3.
    EXPECT_EQ(c->Get<Sentry>()->GetUid(), 3);

    EXPECT_TRUE(pool.Push(*b));
    EXPECT_TRUE(pool.Push(*a));
    EXPECT_FALSE(pool.Push(*a));
    EXPECT_FALSE(a->IsActive());
    EXPECT_THAT(a->Get<Sentry>()->notes, ElementsAre("disable", "disable"));
    // Returned objects queue up: b went back first and comes out first. The refused second return
    // of a must not put it in the queue twice.
    EXPECT_EQ(pool.Pop(), b);
    EXPECT_EQ(pool.Pop(), a);
    EXPECT_TRUE(a->IsActive());

    pool.Push(*c);
    // Clean destroys issued objects along with idle ones; a and b are still out here.
    pool.Clean();
    EXPECT_THAT(Node::Roots(), IsEmpty());
}

TEST_F(Objects, APoolThatMayNotGrowTakesBackItsOldest) {
    ObjectPool pool = MakePool(3, NoGrowth);
    Node *a = pool.Pop(), *b = pool.Pop(), *c = pool.Pop();
    // With all three issued, the one out longest is reused and moves to the end of the using list.
    EXPECT_EQ(pool.Pop(), a);
    EXPECT_THAT(pool.GetUsingList(), ElementsAre(b, c, a));
    // b is now the oldest but no longer exists, so the pool has to skip it and take c.
    b->Destroy();
    EXPECT_EQ(pool.Pop(), c);

    const Log::Capture log;
    EXPECT_EQ(MakePool(0, NoGrowth).Pop(), nullptr);
    EXPECT_EQ(MakePool<CtrlPool>(0, NoGrowth).Pop(), nullptr);
    EXPECT_THAT(log.Lines(Log::Level::Error), ElementsAre("Pop Error In CtrlPool:Pop() -1"));
}

TEST_F(Objects, ANameThatHasPassedOnOutlivesItsFirstBearer) {
    Node &first = Node::Create("First"), &second = Node::Create("Second");
    NameRegistry names;
    names.Add("Monster_0_Bullet_0", first);
    names.Add("Monster_0_Bullet_0", second);
    // Removal names the node as well as the name. The entry now belongs to second, so the request
    // on behalf of first changes nothing.
    names.Remove("Monster_0_Bullet_0", first);
    EXPECT_EQ(names.Find("Monster_0_Bullet_0"), &second);

    names.Remove("Monster_0_Bullet_0", second);
    names.Add("Monster_1", first);
    EXPECT_EQ(names.Find("Monster_0_Bullet_0"), nullptr);
    EXPECT_EQ(names.Find("Monster_1"), &first);
}
