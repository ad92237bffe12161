/*
 * Builds small maps from recipe text and tests the finished products against each other: colliders
 * against the floor plan, props against the camera's side, the ground against the camera's view,
 * and the light map against the places of sun, tower and lamp. Plan wraps each block of map
 * commands with the same two models, so a test states only its layout.
 */
#include "bake/RecipeFixture.h"
#include "bake/map/BattleView.h"
#include "bake/map/LightMap.h"
#include "bake/map/MapBuilder.h"

namespace Bake {
namespace {

class Maps : public RecipeFixture {
protected:
    Map Plan(const std::string& block) {
        return BuildMap(Declare("model Tower { box (1, 4, 1) at=(0, 2, 0) }\n"
                                "model Stone { box 0.4; light (1, 0, 0) 2 }\n"
                                "map Test {\n" +
                                block + "\n}"),
                        m_Models);
    }
};

// Turns the point back by the barrier's yaw, so that the box lies along the axes and half its size
// is the limit on either side of the centre.
bool IsBlocked(const Map& map, glm::vec2 point) {
    return std::ranges::any_of(map.barriers, [&](const Barrier& box) {
        const glm::vec2 local = FromAbove(FromEuler({0, -box.yaw, 0}) * OnGround(point - box.center));
        return glm::all(glm::lessThanEqual(glm::abs(local), box.size / 2.0f));
    });
}

TEST_F(Maps, CollidersSealTheFloorAndLeaveItFree) {
    const Map map = Plan("room (0, 0) (12, 8); arena (0, 0) 1.5 hole=true; corridor [(4, 2), (8, 12)] 3; wobble 0.4");
    EXPECT_EQ(map.walls.size(), 2u);
    for (float angle = 0; angle < 360; angle += 0.5f) {
        const glm::vec2 step = FromAbove(FromEuler({0, angle, 0}) * glm::vec3(0, 0, 0.02f));
        glm::vec2 point(4, 2);
        // Walks outward in steps of 0.02 until a collider stops it. The limit of 30 ends the walk
        // if there is a gap, and the wall distance then fails the check.
        while (!IsBlocked(map, point) && glm::length(point) < 30)
            point += step;
        EXPECT_NEAR(map.plan.WallDistance(point), 0, 0.3f) << "toward " << angle;
    }
}

TEST_F(Maps, TallPropsGiveWayToLowOnesOnlyOnTheCamerasSide) {
    const Map map = Plan("room (0, 0) 10; line Tower 1 offset=0.6 low=Stone");
    // Keeps the loop below from passing on an empty or sparse list.
    ASSERT_GT(map.props.size(), 35u);
    for (const Placement& prop : map.props)
        if (std::abs(prop.position.x) < 4.5f) {
            EXPECT_EQ(prop.model->name, prop.position.z < 0 ? "Stone" : "Tower");
        }
}

TEST_F(Maps, TheWidestScreenNeverSeesPastTheGround) {
    const Map map = Plan("room (0, 0) 10");
    // The camera stands over each corner of the wall, where it sees furthest beyond the room. A
    // pixel with alpha 1 is covered by ground.
    for (const glm::vec2& corner : map.walls.at(0)) {
        Studio studio({200, 90}, 1, BattleView::CameraOver(corner), {});
        studio.Draw(map.ground.mesh, {});
        const Image picture = studio.Develop();
        for (const glm::ivec2& pixel : {glm::ivec2(0, 0), {199, 0}, {0, 89}, {199, 89}, {100, 45}})
            EXPECT_EQ(picture.At(pixel.x, pixel.y).a, 1);
    }
}

TEST_F(Maps, TheLightMapHoldsShadowsAndPoolsWhereTheyFall) {
    const LightMap light(
        Plan("room (0, 0) 20; sun from=(-90, 45); shade clouds=0; place Tower (0, 5); place Stone (5, -5)"));
    EXPECT_NEAR(light.FactorAt({-6, 0, -5}).r, 1, 0.02f);
    // The sun stands 45 degrees high, so the tower, 4 high, throws a shadow about 4 long toward
    // positive x. The point at x 3 lies in it, while x -3 is on the lit side.
    EXPECT_LT(light.FactorAt({3, 0, 5}).r, 0.7f);
    EXPECT_GT(light.FactorAt({-3, 0, 5}).r, 0.85f);
    // Stone's lamp is red, so its pool shows in the red channel, brighter than the 1 of open
    // ground.
    EXPECT_GT(light.FactorAt({5.5f, 0, -5}).r, 1.4f);
}

} // namespace
} // namespace Bake
