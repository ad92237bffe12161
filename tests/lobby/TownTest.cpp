/*
 * Plays the town by taps, drags and the stick: its buildings, signs, camera, avatar, zones, time
 * of day and gold offer. SetUp starts the game and enters the town, and the helpers turn places in
 * the world into points on the screen or steer the avatar towards them. A table of facilities ties
 * each building to its title and its scene, and the tests that cover every building go through it.
 * A visit loads the town anew, so nodes and the avatar are looked up again after one.
 */
#include "MetaGameTest.h"
#include "actors/pools/ObjectManager.h"
#include "core/components/UITargetFollower.h"
#include "engine/animation/Animator.h"
#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/assets/Texture.h"
#include "engine/render/lighting/RenderSettings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Image.h"
#include "lobby/town/MTHero.h"
#include "lobby/town/Menu.h"
#include "playtest/allocations/Allocations.h"

#include <set>

using namespace Quoril;
using Engine::Scenes;
using Playtest::Finger;

namespace {

// Ties a building's node under Maintown to its title on the overlay and to the scene that both
// open.
struct Facility {
    // Each title ends in "Title"; CrowdedSigns cuts off those five letters to name the sign.
    std::string node, title;
    std::string_view scene;
};

const Facility Facilities[] = {
    {"Forge", "ForgeTitle", Keys::ForgeScene},   {"Tavern", "TavernTitle", Keys::Guild},
    {"Trader", "TraderTitle", Keys::Trader},     {"Wilds", "WildsTitle", Keys::OpenWorld},
    {"chuansong", "PortalTitle", Keys::PushMap},
};

class Town : public MetaGameTest {
protected:
    // Starts the game right here, unlike the base fixture, as no test below plays in an earlier
    // process.
    void SetUp() override {
        Start();
        Visit(Keys::LobbyScene);
    }

    // Looked up on every call, because the hero belongs to the scene; a reference kept across a
    // Visit would point at the old one.
    static MTHero& Avatar() { return *ObjectManager::m_MyHero->Get<MTHero>(); }
    // The camera hangs below the rig: drags turn the parent, pinches and the wheel move this node.
    static Engine::Node& Camera() { return NodeAt("MainCamera/MainCamTarget"); }
    static Vec3 DoorOf(const std::string& facility) { return NodeAt("Maintown/" + facility + "/Zone").Position(); }

    // Aims 1.5 above the building's origin, so that the tap meets its body and not the ground at
    // its foot.
    static Vec2 OnScreen(const std::string& facility) {
        return Engine::Camera::Main()->WorldToScreen(NodeAt("Maintown/" + facility).Position() + Vec3(0, 1.5f, 0));
    }

    /// Steers by the stick, and stops at the goal.
    bool WalkTo(Vec3 goal) {
        // Runs again and again while WaitFor waits, so the stick is corrected on the way. The
        // stick's two axes are the world's x and z.
        const auto steer = [&] {
            const Vec3 way = goal - Avatar().Position();
            m_Player->SetStick(Engine::Normalized(Vec2(way.x, way.z)));
            return Engine::Length(way) < 0.5f;
        };
        // Gives up after 8 seconds, so an avatar held up by an obstacle yields false and not an
        // endless walk.
        const bool arrived = m_Player->WaitFor(steer, 8);
        // Lets go of the stick whether or not the goal was reached; otherwise the avatar would
        // walk on.
        m_Player->LiftAll();
        return arrived;
    }

    /// What the node and all below it take up on the screen.
    static Engine::Box2 Bounds(Engine::Node& node) {
        // Starts inside out, so that the first rectangle sets all four sides. Without any
        // rectangle it stays that way.
        Engine::Box2 bounds{Vec2(1e9f), Vec2(-1e9f)};
        for (const Engine::Rect* rect : node.GetAllBelow<Engine::Rect>())
            bounds = {glm::min(bounds.min, rect->ScreenBounds().min), glm::max(bounds.max, rect->ScreenBounds().max)};
        return bounds;
    }

    /// The walking mode's nameplates that lie under one of its buttons, or that the screen's edge cuts while the point
    /// that they mark is on the screen.
    static std::set<std::string> CrowdedSigns() {
        const Engine::Box2 screen{Vec2(0), Engine::Screen::Size()};
        const Engine::Camera& camera = *Engine::Camera::Main();
        std::set<std::string> found;
        for (const Facility& facility : Facilities) {
            // "ForgeTitle" becomes "ForgeSign", and "PortalTitle" becomes "PortalSign".
            const std::string name = facility.title.substr(0, facility.title.size() - 5) + "Sign";
            // A pixel's slack, for what meets edge to edge.
            Engine::Box2 sign = NodeAt("Overlay/HeroUI/" + name).Get<Engine::Rect>()->ScreenBounds();
            sign = {sign.min + 1.0f, sign.max - 1.0f};
            for (const std::string_view control : {"HeroUI/Overview", "HeroUI/Joystick/Base", "Hero"})
                if (!sign.Intersection(Bounds(NodeAt(fmt::format("Overlay/{}", control)))).IsEmpty())
                    found.insert(fmt::format("{} under {}", name, control));
            const Vec3 mark = camera.WorldToScreen(NodeAt("Maintown/" + facility.node + "/Zone/SignPoint").Position());
            // A z above 0 means that the point lies in front of the camera. A sign that is partly
            // outside loses area in the intersection and so differs from it. Signs whose point is
            // off the screen may be cut.
            if (mark.z > 0 && screen.Contains(Vec2(mark)) && sign.Intersection(screen) != sign)
                found.insert(name + " cut");
        }
        return found;
    }

    // Any scene but the town counts as having left.
    bool LeavesWithin(float seconds) {
        return m_Player->WaitFor([] { return Scenes::Current() != Keys::LobbyScene; }, seconds);
    }
};

TEST_F(Town, EveryFacilityOpensByItsBuildingByItsTitleAndOnFoot) {
    for (const Facility& facility : Facilities) {
        SCOPED_TRACE(facility.node);
        // The building is tapped first, then its title, and last the avatar walks there. Each way
        // needs a new visit to the town, as the one before has left it.
        m_Player->TapAt(OnScreen(facility.node));
        m_Player->WaitForScene(facility.scene);

        Visit(Keys::LobbyScene);
        Tap({facility.title});
        m_Player->WaitForScene(facility.scene);

        Visit(Keys::LobbyScene);
        Tap({"Walk"});
        const Vec3 door = DoorOf(facility.node);
        // First to a point beside the fountain, on the door's side, since the straight way would
        // lead through the middle: a door at a negative x is reached by way of -3.6.
        ASSERT_TRUE(WalkTo({door.x < 0 ? -3.6f : 3.6f, 0, -1})) << "round the fountain";
        // The stick is let go at the door, and standing in the zone is enough to open it.
        ASSERT_TRUE(WalkTo(door));
        m_Player->WaitForScene(facility.scene);
        Visit(Keys::LobbyScene);
    }
}

TEST_F(Town, NameplatesKeepClearOfTheButtonsAndTheEdgesAtEverySize) {
    for (const glm::ivec2& size : {glm::ivec2(1280, 720), {1024, 768}, {2400, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        // Resized before the visit, so that the town is entered at the new size.
        Engine::Screen::Resize(size);
        std::set<std::string> crowded;
        for (const Facility& facility : Facilities) {
            // Each walk starts from the same place in a new town.
            Visit(Keys::LobbyScene);
            EXPECT_THAT(Engine::Inspection::CrowdedTappables(), testing::IsEmpty());
            Tap({"Walk"});
            const Vec3 door = DoorOf(facility.node);
            for (const Vec3& goal : {Vec3(door.x < 0 ? -3.6f : 3.6f, 0, -1), door}) {
                const auto steer = [&] {
                    // Gathers the signs at every step of the walk, not just at its ends, as they
                    // move with the camera. The set keeps each finding once, however long it
                    // lasts.
                    crowded.merge(CrowdedSigns());
                    const Vec3 way = goal - Avatar().Position();
                    m_Player->SetStick(Engine::Normalized(Vec2(way.x, way.z)));
                    return Engine::Length(way) < 0.5f;
                };
                ASSERT_TRUE(m_Player->WaitFor(steer, 8)) << facility.node;
            }
        }
        m_Player->LiftAll();
        EXPECT_THAT(crowded, testing::IsEmpty());
    }
}

TEST_F(Town, EveryBuildingCanBeTappedInATallWindow) {
    // All three windows are taller than they are wide, which leaves the least room for buildings
    // at the sides.
    for (const glm::ivec2& size : {glm::ivec2(640, 900), {1024, 1400}, {640, 1600}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Engine::Screen::Resize(size);
        Visit(Keys::LobbyScene);
        for (const Facility& facility : Facilities) {
            EXPECT_TRUE(m_Player->CanTap(facility.title)) << facility.title;
            const Vec2 building = OnScreen(facility.node);
            // The point looked at is the one that
            // EveryFacilityOpensByItsBuildingByItsTitleAndOnFoot taps.
            EXPECT_TRUE((Engine::Box2{Vec2(0), Engine::Screen::Size()}).Contains(building)) << facility.node;
        }
        EXPECT_THAT(Engine::Inspection::CrowdedTappables(), testing::IsEmpty());
    }
}

TEST_F(Town, NameplatesFollowTheirBuildingsWithoutTouchingTheHeap) {
    Visit(Keys::LobbyScene);
    // Collected outside the measured part, since filling the vector allocates by itself.
    const std::vector<UITargetFollower*> followers = Engine::Node::FindAll<UITargetFollower>();
    // Without followers the loop would do nothing, and the count of 0 would prove nothing.
    ASSERT_FALSE(followers.empty());
    EXPECT_EQ(AllocationsOf([&] {
                  for (UITargetFollower* follower : followers)
                      follower->OnLateUpdate(0);
              }),
              0u);
}

TEST_F(Town, TheCameraInFlightHeedsNoOtherBuilding) {
    // Noted before the flight, as the place that TempCameraPos must still hold in the middle of
    // it.
    const Vec3 home = Camera().LocalPosition();
    Tap({"ForgeTitle"});
    m_Player->Wait(0.3f);
    // Three ways to ask for another flight: a tap on a building, and the two handlers called
    // directly. Had one been heeded, TempCameraPos would hold a place on the way and not the
    // start.
    m_Player->TapAt(OnScreen("chuansong"));
    NodeAt("Maintown/Tavern").Call("StartTransition");
    NodeAt("Maintown/chuansong/chuansongbox").Call("StartMovingCamera");
    EXPECT_EQ(Menu::TempCameraPos, home);

    // With the 0.3 seconds before, 1.05 have passed: the camera has reached the Forge's view, and
    // the scene has not yet changed.
    m_Player->Wait(0.75f);
    EXPECT_THAT(Camera().Position(), IsNear(NodeAt("Maintown/Forge/View").Position(), 0.01f));
    m_Player->WaitForScene(Keys::ForgeScene);
}

TEST_F(Town, AZoneOpensOnlyAfterAnUnbrokenStay) {
    Tap({"Walk"});
    const Vec3 outside = Avatar().Position();
    const auto& bar = *NodeAt("Overlay/HeroUI/TraderWait/Bar/Fill").Get<Engine::Image>();

    Avatar().PlaceAt(DoorOf("Trader"));
    m_Player->Wait(1.8f);
    EXPECT_NEAR(bar.Fill(), 0.75f, 0.03f);
    // Stepping out breaks the stay, though three quarters of the bar were full.
    Avatar().PlaceAt(outside);
    m_Player->Wait(0.1f);

    Avatar().PlaceAt(DoorOf("Trader"));
    m_Player->Wait(0.5f);
    // Had the first stay counted on, the bar would stand near or above its 0.75 and not below
    // 0.15.
    EXPECT_LT(bar.Fill(), 0.15f);
    EXPECT_TRUE(NodeAt("Overlay/HeroUI/TraderWait").Get<UITargetFollower>()->IsEnabled()) << "the bar still follows";
    // The avatar stays in the zone, yet the wait ends with the walking mode. Four seconds are more
    // than the 2.8 that a full wait takes at most below.
    Tap({"Overview"});
    EXPECT_FALSE(LeavesWithin(4)) << "building mode calls the wait off";

    // Walking mode starts the wait from nothing on the same spot: the zone opens after more than
    // 2.5 seconds and within 2.8.
    Tap({"Walk"});
    EXPECT_FALSE(LeavesWithin(2.5f));
    EXPECT_TRUE(LeavesWithin(0.3f));
}

TEST_F(Town, TheTiltOfTheStickChoosesGaitAndSpeed) {
    const Vec3 start = Avatar().Position();
    // A held key must not move the avatar while the town is in building mode, before Walk is
    // tapped.
    Engine::Input::KeyDown(Engine::Key::D);
    m_Player->Wait(0.3f);
    EXPECT_EQ(Avatar().Position(), start) << "the keys move nobody without the stick";
    Engine::Input::KeyUp(Engine::Key::D);

    Tap({"Walk"});
    // A tilt of 0.49 does nothing, 0.55 walks and 0.61 runs. The speed is the tilt times the
    // gait's own: 0.55 * 3.2 = 1.76 a second, or 0.88 in the half second measured.
    for (const auto& [tilt, speed, gait] :
         {std::tuple{0.49f, 0.0f, "Idle"}, {0.55f, 0.55f * 3.2f, "Walk"}, {0.61f, 0.61f * 4.8f, "Run"}}) {
        m_Player->SetStick({tilt, 0});
        // Gives the gait time to set in before the avatar is put back, so that the distance is
        // measured at a steady speed.
        m_Player->Wait(0.1f);
        Avatar().PlaceAt(start);
        m_Player->Wait(0.5f);
        EXPECT_NEAR(Avatar().Position().x - start.x, speed / 2, 0.06f) << tilt;
        EXPECT_EQ(Avatar().GetAnimator()->StateName(), gait);
    }

    m_Player->LiftAll();
    // The idle animation gives way to a free one about ten seconds after the stick is let go: not
    // yet at 9.9, but by 10.2. The avatar still faces roughly the way it ran.
    m_Player->Wait(9.9f);
    EXPECT_EQ(Avatar().GetAnimator()->StateName(), "Idle");
    EXPECT_THAT(Avatar().GetDirection(), IsNear(Vec3(0.61f, 0, 0), 0.4f));
    m_Player->Wait(0.3f);
    EXPECT_THAT(std::string(Avatar().GetAnimator()->StateName()), testing::StartsWith("Free"));
}

TEST_F(Town, TheAvatarCannotLeaveTheSquare) {
    Tap({"Walk"});
    for (float heading = 0; heading < 360; heading += 20) {
        const Vec3 way = Engine::AngleAxis(heading, Engine::Axis::Up) * Engine::Axis::Forward;
        // Starts 4 from the middle and pushes outwards for 2 seconds. At the run's 4.8 a second an
        // open field would let it get 13.6 away, well past the 8.6 allowed.
        Avatar().PlaceAt(way * 4.0f);
        m_Player->TiltStick({way.x, way.z}, 2);
        ASSERT_LT(Engine::Length(Avatar().Position()), 8.6f) << heading;
    }
}

TEST_F(Town, DragsTurnTheCameraAndPinchesZoomWithinItsLimits) {
    const Vec2 forge = OnScreen("Forge");
    // The finger goes down on a building and moves 300 pixels in two steps, which turns the camera
    // by 30 degrees, a tenth of a degree each.
    for (const Vec2& point : {forge, forge + Vec2(100, 0), forge + Vec2(300, 0)}) {
        m_Player->Place(Finger::Tapping, point);
        m_Player->Step();
    }
    m_Player->LiftAll();
    EXPECT_FALSE(LeavesWithin(2)) << "a drag is no tap";
    EXPECT_NEAR(Engine::ToEuler(Camera().Parent()->Rotation()).y, 30, 0.01f);

    const float height = Camera().LocalPosition().y;
    m_Player->Place(Finger::Tapping, Vec2(500, 250));
    // The second finger makes it a pinch. The next frame records a distance of 100, and only a
    // change from that zooms.
    m_Player->Place(Finger::Attack, Vec2(600, 250));
    m_Player->Step();
    EXPECT_EQ(Camera().LocalPosition().y, height) << "a pinch's first frame only notes the fingers";
    // The distance grows from 100 to 200, which brings the camera down. The turn stays at 30
    // degrees, so the moving finger is not taken for a drag.
    m_Player->Place(Finger::Attack, Vec2(700, 250));
    m_Player->Step();
    const float zoomed = Camera().LocalPosition().y;
    EXPECT_LT(zoomed, height);
    EXPECT_NEAR(Engine::ToEuler(Camera().Parent()->Rotation()).y, 30, 0.01f);
    m_Player->LiftAll();

    Engine::Input::TurnWheel(50);
    m_Player->Wait(0.1f);
    // The wheel's large step would pass the limit, so it is dropped whole and the height does not
    // even move up to the limit.
    EXPECT_NEAR(Camera().LocalPosition().y, zoomed, 0.001f) << "a step past the limit is not taken in part";
}

TEST_F(Town, EachVisitDrawsDayOrNightAndTheMapKeepsIt) {
    std::set<Menu::Daytime> seen;
    // Stops as soon as both have been seen. If the odds are even, twelve visits in a row show the
    // same one in 2 of 4096 runs.
    for (int visit = 0; visit < 12 && seen.size() < 2; ++visit) {
        Visit(Keys::LobbyScene);
        const Menu::Daytime drawn = Menu::DayOrNight;
        const bool night = drawn == Menu::Daytime::Night;
        seen.insert(drawn);
        // Exactly one of the two groups may be active, and the light map must fit the same draw.
        EXPECT_EQ(NodeAt("Maintown/Night_thing").IsActive(), night);
        EXPECT_NE(NodeAt("Maintown/Day_thing").IsActive(), night);
        const auto lightMap = night ? "LightMaps/maintown_lm_night" : "LightMaps/maintown_lm_day";
        EXPECT_EQ(Engine::RenderSettings::LightMaps().at(0), Engine::Resources::Require<Engine::Texture>(lightMap));

        Visit(Keys::PushMap);
        // The map draws nothing of its own but takes over the town's choice, so the two scenes
        // agree.
        EXPECT_EQ(Menu::DayOrNight, drawn);
        EXPECT_EQ(NodeAt("tower/Night_thing01").IsActive(), night);
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(Town, AWatchedAdvertisementPaysAndAFailedOneDoesNot) {
    Profile::SetGold(700);
    // Kept through both rounds, as no scene is loaded in between.
    Engine::Node& window = NodeAt("GoldOffer/Window");
    // The failed advertisement comes first and must leave the 700 alone; the watched one adds 500
    // to make 1200.
    for (const auto& [outcome, gold] : {std::pair{"OnAdsError", 700}, {"OnAdsWatched", 1200}}) {
        Tap({"MoreGold"});
        m_Player->Wait(0.4f);
        // While the offer is open, it keeps taps from the town behind it.
        EXPECT_FALSE(m_Player->CanTap("Walk"));
        window.Call(outcome);
        m_Player->Wait(0.4f);
        EXPECT_EQ(Saves().Gold, gold);
        // A closed window shrinks to nothing but stays in the tree, so the next round can open it
        // again.
        EXPECT_EQ(window.LocalScale(), Vec3(0));
    }
    m_Player->Expect("x500");
    EXPECT_EQ(TextAt("Overlay/Gold/Value"), "1,200");
}

} // namespace
