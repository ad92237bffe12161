/*
 * Drives capsules by setting velocities and stepping the engine, then compares where they end with
 * distances worked out from speed, drag and the capsule's radius. Walls, crowds, teleports,
 * layers, rays, a character controller and a spring each get their own scene. Tests that repeat a
 * scene with other numbers call `Restart` first, so that earlier bodies and walls are gone. A
 * velocity lasts only until drag or a contact takes it away, which is why steady motion is set
 * anew before each step.
 */
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsTest.h"
#include "engine/physics/SpringJoint.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class Bodies : public PhysicsTest {
protected:
    // Lays the monsters out on a spiral: each is turned 137.5 degrees further than the last, at a
    // distance of 1.5 + 0.5 * sqrt(i). Number 0 stands 1.5 away and number 4 stands 2.5 away, so
    // no two start on one spot.
    static std::vector<RigidBody*> Horde(int count, Vec3 around) {
        std::vector<RigidBody*> horde;
        for (int i = 0; i < count; ++i) {
            const auto n = static_cast<float>(i);
            const Vec3 place = AngleAxis(137.5f * n, Axis::Up) * Axis::Forward * (1.5f + 0.5f * std::sqrt(n));
            horde.push_back(&Fighter("Monster", around + place, 5));
        }
        return horde;
    }

    // Aims every monster at the prey's present position and then runs a single frame, so callers
    // repeat it to keep the chase going against the drag of 5.
    void Chase(const std::vector<RigidBody*>& horde, const Node& prey, float speed) {
        for (RigidBody* monster : horde)
            monster->SetVelocity(Normalized(prey.Position() - At(*monster)) * speed);
        Step();
    }
};

TEST_F(Bodies, AtFortyUnitsASecondTheyStopAtAWall) {
    // At 40 units a second a frame of 0.1 s covers 4 units, from z 0 to 4 to 8, so looking only at
    // the end of each move would miss a wall 0.05 thick. The wall 0.4 high ends just where the
    // capsule's rounded foot reaches its full width, so the body has to stop at the same place.
    for (auto [height, frame] : {std::pair{4.0f, 1.0f / 144}, {4.0f, Frame}, {4.0f, 0.1f}, {0.4f, Frame}}) {
        Restart();
        Wall({0, height / 2, 5}, {100, height, 0.05f});
        RigidBody& body = Fighter("Hero", {0, 0, 0});
        body.SetVelocity({0, 0, 40});
        RunFor(1, frame);
        // The near face is at 5 - 0.025 = 4.975, and the middle of the body stays a radius before
        // it, at 4.575.
        EXPECT_THAT(At(body), IsNear(Vec3(0, 0, 4.975f - Radius), 0.02f)) << height << " high, frames of " << frame;
        EXPECT_THAT(body.Velocity(), IsNear(Vec3(0), 0.02f));
    }
}

TEST_F(Bodies, TheySlideAlongWallsAndCannotBeDrivenThroughANarrowCorner) {
    // The walls lean towards each other as z grows. Half the gap is 1 - (z - 5) * tan(10°), and
    // the capsule sticks where that leaves 0.45, its radius and half a wall, measured square to
    // the wall: near z 8.08.
    Wall({-1, 1, 5}, {0.1f, 4, 20}, 10);
    Wall({1, 1, 5}, {0.1f, 4, 20}, -10);
    RigidBody& body = Fighter("Hero", {1.5f, 0, -3});
    for (int frame = 0; frame < 120; ++frame) {
        body.SetVelocity({0, 0, 40});
        Step();
    }
    EXPECT_THAT(At(body), IsNear(Vec3(0, 0, 8), 0.3f));
}

TEST_F(Bodies, ADoorBlocksWhereItStandsAndOnlyWhileItIsOn) {
    BoxCollider& door = Wall({0, 1, 2}, {4, 2, 0.2f});
    RigidBody& body = Fighter("Hero", {0, 0, 0});
    // Keeps the body where the last run left it. The door's near face at 1.9 stops it at 1.5, the
    // moved one at 3.9 stops it at 3.5, and with the door off it gets 10 units further, to about
    // 13.5.
    const auto reach = [&] {
        body.SetVelocity({0, 0, 10});
        RunFor(1);
        return At(body).z;
    };
    EXPECT_NEAR(reach(), 1.5f, 0.01f);
    door.GetNode().SetPosition({0, 1, 4});
    EXPECT_NEAR(reach(), 3.5f, 0.01f);
    door.SetEnabled(false);
    EXPECT_GT(reach(), 13);
}

TEST_F(Bodies, WalksAndKnockBacksGoEquallyFarAtAnyFrameRate) {
    for (int rate : {30, 60, 144}) {
        Restart();
        RigidBody& body = Fighter("Monster", {0, 0, 0}, 10);
        Node& node = body.GetNode();
        const float seconds = 1.0f / static_cast<float>(rate);
        for (int frame = 0; frame < 2 * rate; ++frame) {
            const Vec3 before = node.Position();
            // Writing back the same position and turning the node must not count as a teleport or
            // disturb the motion.
            node.SetPosition(before);
            node.SetRotation(AngleAxis(static_cast<float>(frame), Axis::Up));
            body.SetVelocity({5, 0, 0});
            Step(1, seconds);
            // The first nine frames may differ while the motion settles; after them each frame has
            // to cover its exact share, though the drag is 10.
            if (frame > 8) {
                ASSERT_NEAR(At(body).x - before.x, 5 * seconds, 1e-4f) << "frame " << frame << " of " << rate;
            }
        }
        body.SetVelocity({0, 0, 40});
        RunFor(2, seconds);
        // Two seconds at 5 make x 10. A push of 40 against a drag of 10 dies out after 40 / 10 = 4
        // units, which gives z 4.
        EXPECT_THAT(At(body), IsNear(Vec3(10, 0, 4), 0.04f)) << rate;
    }
}

TEST_F(Bodies, TheGroundHoldsCharactersWithoutTheirColliderButNotBullets) {
    RigidBody& monster = Fighter("Monster", {0, 1, 0});
    RigidBody& bullet = Fighter("Monster", {5, 1, 0});
    ColliderOf(monster).SetEnabled(false);
    ColliderOf(bullet).SetTrigger(true);
    bullet.SetUseGravity(false);
    bullet.SetVelocity({0, -3, 0});
    RunFor(1);
    EXPECT_EQ(At(monster), Vec3(0));
    // It goes from y 1 down 3 units in the second, through the height where the monster came to
    // rest.
    EXPECT_NEAR(At(bullet).y, -2, 0.06f);
}

TEST_F(Bodies, APooledOrTeleportedBodyStartsWhereItWasPut) {
    Wall({5, 1, 0}, {1, 4, 100});
    RigidBody& body = Fighter("Monster", {0, 0, 0});
    Node& node = body.GetNode();
    body.SetVelocity({3, 0, 0});
    Step(5);
    node.SetActive(false);
    node.SetPosition({20, 0, 0});
    node.SetActive(true);
    // A very short frame right after the return: the exact comparison leaves no room for old speed
    // or for a place between the old position and the new.
    Step(1, 0.004f);
    EXPECT_EQ(At(body), Vec3(20, 0, 0));
    // This jump crosses the wall at x 5 while the body is active, and must not be swept against
    // it.
    node.SetPosition({-20, 0, 1});
    Step(3);
    EXPECT_EQ(At(body), Vec3(-20, 0, 1));
}

TEST_F(Bodies, ACrowdNeitherShovesNorTrapsTheHero) {
    RigidBody& hero = Fighter("Hero", {0, 0, 0});
    const std::vector<RigidBody*> horde = Horde(30, At(hero));
    for (int frame = 0; frame < 180; ++frame)
        Chase(horde, hero.GetNode(), 3);
    EXPECT_THAT(At(hero), IsNear(Vec3(0), 0.001f));
    for (RigidBody* monster : horde) {
        // Touching capsules are 2 radii apart, or 0.8; up to a tenth of that may be overlap.
        EXPECT_GT(Distance(At(*monster), At(hero)), 1.8f * Radius);
        EXPECT_EQ(At(*monster).y, 0);
    }
    for (int frame = 0; frame < 120; ++frame) {
        hero.SetVelocity({6, 0, 0});
        Chase(horde, hero.GetNode(), 3);
    }
    // Two seconds at 6 would be 12 units in the open, so the crowd may cost the hero up to half of
    // its way.
    EXPECT_GT(At(hero).x, 6);
}

TEST_F(Bodies, ACrowdPressesNobodyThroughAWall) {
    Wall({0, 1, 6}, {200, 4, 0.05f});
    // The outermost monster starts 1.5 + 0.5 * sqrt(59) = 5.34 from the middle, so the whole horde
    // begins on the near side of the wall, with the bait beyond it.
    const std::vector<RigidBody*> horde = Horde(60, {0, 0, 0});
    Node& bait = Node::Create("Bait");
    bait.SetPosition({0, 0, 10});
    for (int frame = 0; frame < 120; ++frame)
        Chase(horde, bait, 40);
    for (RigidBody* monster : horde)
        EXPECT_LT(At(*monster).z, 6 - Radius);
}

TEST_F(Bodies, AHeapOnOneSpotSpreadsOut) {
    std::vector<RigidBody*> heap(8);
    // With all eight on the same point there is no direction between any two of them, so the
    // engine has to choose one to part them.
    for (RigidBody*& body : heap)
        body = &Fighter("Monster", {0, 0, 0});
    RunFor(1);
    for (std::size_t i = 0; i < heap.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GT(Distance(At(*heap[i]), At(*heap[j])), 1.9f * Radius);
}

TEST_F(Bodies, IgnoredPairsAndStrangerLayersPassThroughEachOther) {
    RigidBody& hero = Fighter("Hero", {0, 0, 3});
    RigidBody& monster = Fighter("Monster", {0, 0, 0});
    const auto passes = [&] {
        // Each try starts from the same place. Eight frames at 40 units a second are 5.3 units,
        // enough to get past the hero at z 3 if nothing stops the monster.
        monster.GetNode().SetPosition({0, 0, 0});
        monster.SetVelocity({0, 0, 40});
        Step(8);
        return At(monster).z > At(hero).z;
    };
    EXPECT_FALSE(passes());
    Physics::IgnoreCollision(ColliderOf(hero), ColliderOf(monster));
    EXPECT_TRUE(passes());
    // The colliders are named in the opposite order here: an ignored pair has no first and second.
    Physics::IgnoreCollision(ColliderOf(monster), ColliderOf(hero), false);
    EXPECT_FALSE(passes());
    monster.GetNode().SetLayer(*Layers::Find("Effect"));
    EXPECT_TRUE(passes());
}

TEST_F(Bodies, RaysFindTheNearestColliderOfTheirLayers) {
    RigidBody& hero = Fighter("Hero", {0, 0, 0});
    BoxCollider& wall = Wall({0, 1, 50}, {4, 2, 1});
    BoxCollider& sign = Wall({0, 1, 8}, {4, 2, 1});
    sign.SetTrigger(true);
    Step();
    // Moved after the step and without another one, so the rays below have to see the wall's new
    // place: its face at 9.5.
    wall.GetNode().SetPosition({0, 1, 10});
    const LayerMask walls = LayerMask::Of(wall.GetNode().Layer());
    const Ray ray{{0, 1, -5}, Axis::Forward};

    EXPECT_EQ(Physics::Raycast(ray, 100).value().collider, &ColliderOf(hero));
    EXPECT_EQ(Physics::Linecast({0, 1, 0.1f}, {0, 1, 20}).value().collider, &sign) << "starts inside the hero";
    const RayHit hit = Physics::Raycast(ray, 100, walls, RayTargets::Solids).value();
    EXPECT_THAT(hit.point, IsNear(Vec3(0, 1, 9.5f), 0.01f));
    EXPECT_THAT(hit.normal, IsNear(-Axis::Forward, 0.01f));
    // A ray of length 12 from z -5 ends at 7, short of the sign's face at 7.5.
    EXPECT_FALSE(Physics::Raycast(ray, 12, walls));
    EXPECT_FALSE(Physics::Linecast(ray.origin, ray.origin));
}

TEST_F(Bodies, ACharacterControllerFallsSlidesAndEntersZones) {
    Wall({0, 1, 2}, {40, 4, 0.2f});
    BoxCollider& zone = Wall({3, 1, 1}, {1, 2, 2});
    zone.SetTrigger(true);
    const TouchLog& log = zone.GetNode().Add<TouchLog>();
    RigidBody& body = Fighter("Hero", {0, 1, 0});
    auto& walker = body.GetNode().Add<CharacterController>();
    // From here on the controller alone moves the node, and the zone has to notice it without a
    // rigid body.
    body.Destroy();
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        walker.SimpleMove({6, 9, 6});
    }
    // x is 6 after a second at 6, z stops at 1.9 - 0.4 = 1.5, and the upward 9 has not kept the
    // walker from falling to the ground.
    EXPECT_THAT(At(walker), IsNear(Vec3(6, 0, 1.5f), 0.02f));
    EXPECT_THAT(log.events, ElementsAre("enter Hero", "exit Hero"));
}

TEST_F(Bodies, ASpringGlidesToItsBodyWithoutSwingingAndRestsWhenPutThere) {
    Node& target = Spawn(R"({ "components": { "RigidBody": {}, "SpringJoint": {} } })");
    SpringJoint& spring = *target.Get<SpringJoint>();
    spring.SetConnectedBody(&Fighter("Hero", {10, 0, 0}));
    for (int frame = 0; frame < 200; ++frame) {
        const float before = target.Position().x;
        Step(1, 1.0f / 144);
        // Checked on each frame, as a spring that overshoots and returns would still pass a test
        // of the end alone.
        ASSERT_THAT(target.Position().x, testing::AllOf(testing::Ge(before), testing::Le(10)));
    }
    EXPECT_NEAR(target.Position().x, 10, 0.01f);

    spring.SetConnectedBody(&Fighter("Monster", {-10, 0, 0}));
    Step(5);
    // Put on its goal in the middle of a glide, the node must not carry on with the speed it had.
    target.SetPosition({-10, 0, 0});
    Step(5);
    EXPECT_THAT(target.Position(), IsNear(Vec3(-10, 0, 0), 0.001f));
}

} // namespace
