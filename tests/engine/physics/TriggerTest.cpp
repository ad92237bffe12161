/*
 * Switches a trigger on and off, moves and resizes it, and reads from `TouchLog` components which
 * events were heard. The log on the hero's node hears what its child, the weapon, touches, and
 * logs on the weapon or the monster show the other sides. Events come out of `Step`, so each test
 * first changes the scene, then steps, then compares the list in order.
 */
#include "engine/physics/PhysicsTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A hero whose switched-off weapon lies over a monster.
class Weapon : public PhysicsTest {
protected:
    // Also called again inside a test to build the scene anew. The weapon's ball covers z 0 to 2
    // and so holds the monster at 1.5, and the hero's own capsule too, which is expected to give
    // no event.
    void SetUp() override {
        PhysicsTest::SetUp();
        m_Hero = &Fighter("Hero", {0, 0, 0});
        m_Monster = &Fighter("Monster", {0, 0, 1.5f});
        m_Weapon = &WeaponOf(*m_Hero);
        m_Log = &m_Hero->GetNode().Add<TouchLog>();
        Step();
    }

    Ref<RigidBody> m_Hero, m_Monster;
    Ref<Collider> m_Weapon;
    Ref<TouchLog> m_Log;
};

TEST_F(Weapon, SwitchedOnOverAColliderItEntersExactlyOnceOnEachNode) {
    const TouchLog& own = m_Weapon->GetNode().Add<TouchLog>();
    const TouchLog& victim = m_Monster->GetNode().Add<TouchLog>();
    m_Weapon->SetEnabled(true);
    Step(5);
    // Five steps give five stays, so the step that brings the enter brings a stay as well.
    EXPECT_EQ(m_Log->stays, 5);
    // Half a turn of the hero carries the weapon to z -1, away from the monster.
    m_Hero->GetNode().SetRotation(AngleAxis(180, Axis::Up));
    Step(5);
    EXPECT_THAT(own.events, ElementsAre("enter Monster", "exit Monster"));
    EXPECT_EQ(m_Log->events, own.events);
    EXPECT_THAT(victim.events, ElementsAre("enter Weapon", "exit Weapon"));
}

TEST_F(Weapon, OffAndOnWithinAStepIsANewEnterAndGoingOffIsSilent) {
    m_Weapon->SetEnabled(true);
    Step();
    m_Weapon->SetEnabled(false);
    m_Weapon->SetEnabled(true);
    Step();
    m_Weapon->SetEnabled(false);
    Step(2);
    // Neither switching off gives an exit; the second enter alone shows that the contact began
    // anew.
    EXPECT_THAT(m_Log->events, ElementsAre("enter Monster", "enter Monster"));
}

TEST_F(Weapon, OnForLessThanAStepItStillHits) {
    for (int swing = 0; swing < 12; ++swing) {
        m_Weapon->SetEnabled(true);
        // Every other swing takes no step at all while the weapon is on, and the hit has to come
        // in the seven steps that follow. As going off is silent, twelve events are twelve enters.
        Step(swing % 2, 1.0f / 144);
        m_Weapon->SetEnabled(false);
        Step(7, 1.0f / 144);
    }
    EXPECT_EQ(m_Log->events.size(), 12);
    EXPECT_EQ(m_Log->stays, 12);
}

TEST_F(Weapon, OneThatAFreshCopyPutsAwayAtOnceHitsNothing) {
    const TouchLog& victim = m_Monster->GetNode().Add<TouchLog>();
    Node& copy =
        Spawn(R"({ "layer": "HeroWeapon", "components": { "SphereCollider": { "radius": 3, "trigger": true } } })");
    // The ball of radius 3 would reach the monster. Unlike a short swing, this collider has only
    // been on since its creation, and that must not count as a hit.
    copy.Get<Collider>()->SetEnabled(false);
    Step(2);
    EXPECT_THAT(victim.events, IsEmpty());
}

TEST_F(Weapon, ItsTrueShapeCountsAndFollowsSizeAndScale) {
    // Seen from above, the weapon's center is sqrt(1.2² + 1.2²) = 1.70 away, more than the radii 1
    // + 0.4. Radius 1.5 makes the sum 1.9, a hit; half the scale shrinks it to 0.75 and draws the
    // center back, an exit.
    m_Monster->GetNode().SetPosition({1.2f, 0, 2.2f});
    m_Weapon->SetEnabled(true);
    Step();
    EXPECT_THAT(m_Log->events, IsEmpty()) << "only the bounding boxes overlap";
    m_Weapon->GetNode().Get<SphereCollider>()->SetRadius(1.5f);
    Step();
    m_Weapon->GetNode().SetLocalScale(Vec3(0.5f));
    Step();
    EXPECT_THAT(m_Log->events, ElementsAre("enter Monster", "exit Monster"));
}

TEST_F(Weapon, ACallbackMayDestroyOrSwitchAnything) {
    // The number is how many enters are expected with two monsters in reach. Removing the one that
    // was hit leaves the other to be entered, while removing the hero or the weapon has to end the
    // round after the first.
    const std::vector<std::pair<std::function<void(Collider&)>, int>> cases{
        {[](Collider& other) { other.GetNode().Destroy(); }, 2},
        {[](Collider& other) { other.Body()->Destroy(); }, 2},
        {[](Collider& other) { other.GetNode().SetActive(false); }, 2},
        {[this](Collider&) { m_Hero->GetNode().Destroy(); }, 1},
        {[this](Collider&) { m_Weapon->Destroy(); }, 1},
        {[this](Collider&) { m_Weapon->SetEnabled(false); }, 1},
    };
    for (const auto& [action, expected] : cases) {
        SetUp();
        Fighter("Monster", {1, 0, 1});
        int enters = 0;
        m_Log->onEnter = [&enters, &action = action](Collider& other) {
            ++enters;
            if (other.Body())
                action(other);
        };
        m_Weapon->SetEnabled(true);
        Step();
        EXPECT_EQ(enters, expected);
        // Further steps have to run with the removed objects gone.
        Step(2);
    }
}

TEST_F(PhysicsTest, AFastBulletHitsAllOnItsWayNearestFirstButNothingOnATeleport) {
    // At 4 units a frame the bullet passes both near monsters between z 4 and 8. "Far" is created
    // first, so the order of the events has to come from distance. The jump to 301 leaps over
    // "Skipped".
    for (auto [name, z] : {std::pair{"Far", 5.9f}, {"Near", 5.0f}, {"Skipped", 300.0f}})
        Fighter("Monster", {0, 0, z}).GetNode().SetName(name);
    Node& bullet = Spawn(R"({ "layer": "HeroWeapon", "position": [0, 1, 0], "components": {
        "RigidBody": { "gravity": false }, "SphereCollider": { "radius": 0.1, "trigger": true } } })");
    const TouchLog& log = bullet.Add<TouchLog>();
    bullet.Get<RigidBody>()->SetVelocity({0, 0, 240});
    Step(2);
    bullet.SetPosition({0, 1, 301});
    Step(3);
    EXPECT_THAT(log.events, ElementsAre("enter Near", "enter Far", "exit Near", "exit Far"));
}

} // namespace
