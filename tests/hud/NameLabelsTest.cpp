#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"
#include "hud/HudTest.h"
#include "hud/bars/EnemyHealthBar.h"

namespace Quoril {
namespace {

using Engine::Box2;

/// The names over the player's hero and over the friend who fights beside him.
class NameLabels : public HudTest {
protected:
    static Box2 Name(std::string_view group) {
        return At(std::string(group) + "/NameLbl").Get<Engine::Text>()->InkBounds();
    }

    static float OnScreenX(const BaseHero& hero) {
        return Engine::Camera::Main()->WorldToScreen(hero.GetDummyNode()->Position()).x;
    }
};

TEST_F(NameLabels, TheNamesOfHeroesSideBySideStayApartEachOverItsOwnHero) {
    Start();
    BaseHero& friendHero = *PlayerHelper::SpawnFriendHero();
    // Until he has landed and stands.
    Play().Wait(2);
    // Shoulder to shoulder on either hand, a step behind him, and far aside.
    for (const Vec3& offset : {Vec3(0.8f, 0, 0), Vec3(-0.8f, 0, 0.1f), Vec3(0.3f, 0, 1.2f), Vec3(6, 0, 0)}) {
        SCOPED_TRACE(offset.x);
        friendHero.PlaceAt(Hero().Position() + offset);
        Play().Step();
        const Box2 mine = Name("Hero1"), friends = Name("Hero2");
        ASSERT_FALSE(mine.IsEmpty() || friends.IsEmpty());
        const float letters = mine.Size().y;
        // Apart by more than a space, so that the two do not read as one name.
        const bool apart = mine.max.x + letters * 0.5f < friends.min.x || friends.max.x + letters * 0.5f < mine.min.x ||
                           mine.max.y < friends.min.y || friends.max.y < mine.min.y;
        EXPECT_TRUE(apart) << "the names run into one another";
        // Each on its own hero's side of the other.
        EXPECT_EQ(mine.Center().x < friends.Center().x, OnScreenX(Hero()) < OnScreenX(friendHero));
        if (offset.x > 5) {
            EXPECT_NEAR(mine.Center().x, OnScreenX(Hero()), letters) << "a name moved that was in nobody's way";
            EXPECT_NEAR(friends.Center().x, OnScreenX(friendHero), letters) << "a name moved that was in nobody's way";
        }
    }
}

TEST_F(NameLabels, ANameStandsClearAboveTheBarOfAMonsterJustBehindItsHero) {
    Start();
    BaseHero& friendHero = *PlayerHelper::SpawnFriendHero();
    Play().Wait(2);
    friendHero.PlaceAt(Hero().Position() + Vec3(4, 0, 0));
    BaseMonster& goblin = *Call("Pack").front();
    // Wounded, so that its bar shows, and where neither hero can finish it off.
    goblin.SetStatusBase(BaseStatT::MHP, 1e9f);
    SetHpShare(goblin, 0.5f);
    struct Case {
        std::string_view group;
        const BaseHero* hero;
    };
    for (const Case& under : {Case{"Hero1", &Hero()}, Case{"Hero2", &friendHero}})
        // From the bar just under the name's letters to just over them.
        for (const float behind : {0.4f, 0.8f, 1.2f, 1.6f, 2.0f, 2.4f}) {
            SCOPED_TRACE(testing::Message() << under.group << ", " << behind << " m behind");
            goblin.PlaceAt(under.hero->Position() + Vec3(0, 0, behind));
            Play().Step();
            Play().Step();
            const std::vector<EnemyHealthBar*> bars = Node::FindAll<EnemyHealthBar>();
            ASSERT_EQ(bars.size(), 1u);
            const Box2 bar = Engine::Rect::Of(*bars.front()->GetNode().FindChild("Bar")).ScreenBounds(),
                       name = Name(under.group);
            ASSERT_FALSE(bar.IsEmpty() || name.IsEmpty());
            EXPECT_TRUE(name.Intersection(bar).IsEmpty()) << "the name lies on the monster's bar";
            EXPECT_NEAR(name.Center().x, OnScreenX(*under.hero), name.Size().y) << "the name left its hero";
            EXPECT_LT(name.min.y, bar.max.y + 2 * name.Size().y) << "the name rose further than the bar asks";
        }
}

} // namespace
} // namespace Quoril
