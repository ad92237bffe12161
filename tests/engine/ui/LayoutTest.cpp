/*
 * Lays out small canvases written as JSON and compares positions and sizes with numbers worked out
 * by hand. A test changes the screen, the parents or the active children, takes a step so that the
 * layout can follow, and measures again. The last tests read the reports of Inspection, which look
 * at the finished layout for unreadable texts and crowded buttons.
 */
#include "UiTest.h"
#include "engine/base/Screen.h"
#include "engine/ui/Inspection.h"

using namespace Engine;

class Layout : public UiTest {};

TEST_F(Layout, AnchorsFollowTheScreenAndKeepWhatTheGameMoved) {
    Node& canvas = Show(R"({"name": "Plain", "children": [
        {"name": "Corner", "components": {"Rect": {"anchor": "bottomRight", "at": [-100, 50], "size": 80}}},
        {"name": "Band", "components": {"Rect": {"anchor": "stretchTop", "pivot": "top", "size": 40, "inset": [10, 0]}}}]})");
    Node& corner = *canvas.FindBelow("Corner");
    // The canvas starts out 1024 by 768 around its centre, so the lower right corner is at (512,
    // -384), and adding (-100, 50) gives this place.
    EXPECT_EQ(corner.Position(), Vec3(412, -334, 0));
    // The move puts the node 112 left of the corner and 84 above it, and the sizes below must keep
    // these distances instead of the ones from the JSON.
    corner.SetPosition({400, -300, 0});

    // The smaller ratio of the screen to 1024 by 768 sets the scale. For 2400 by 1080 that is 1080
    // / 768 = 1.40625, so the canvas is 1706.67 wide and half of it is 853.33. For 800 by 800 it
    // is 800 / 1024, which makes a square of 1024.
    for (const auto& [screen, half] :
         {std::pair{Vec2(2400, 1080), Vec2(853.33f, 384)}, {Vec2(800, 800), Vec2(512, 512)}}) {
        Screen::Resize(screen);
        Step();
        EXPECT_THAT(Vec2(corner.Position()), IsNear(Vec2(half.x - 112, 84 - half.y), 0.01f));
        const Box2 band = canvas.FindBelow("Band")->Get<Rect>()->ScreenBounds();
        // ScreenBounds is in pixels, so the inset of 10 is scaled before it is compared, and the
        // size is divided back into canvas units.
        EXPECT_THAT(band.max, IsNear(screen - Vec2(10 * Canvas::ScaleFactor(), 0), 0.01f));
        EXPECT_THAT(band.Size() / Canvas::ScaleFactor(), IsNear(Vec2(2 * half.x - 20, 40), 0.01f));
    }
}

TEST_F(Layout, ANodeWithANewParentStaysWhereItIsPutUnlessItStretches) {
    Node& box = *Show(R"({"name": "Box", "components": {"Rect": {"size": 200, "pivot": "topLeft"}}})").FindChild("Box");
    Node& fixed = Spawn(R"({"components": {"Rect": {"anchor": "top", "size": 50}}})");
    Node& filling = Spawn(R"({"components": {"Rect": {}}})");
    fixed.SetParent(&box);
    // The position is set after the parent and before the next layout, which must not pull the
    // node back to its anchor.
    fixed.SetLocalPosition({7, 8, 0});
    filling.SetParent(&box, Keep::Local);
    Step();
    EXPECT_EQ(fixed.LocalPosition(), Vec3(7, 8, 0));
    // A Rect without settings stretches over its parent, so here the layout does decide the place.
    EXPECT_EQ(filling.Get<Rect>()->ScreenBounds(), box.Get<Rect>()->ScreenBounds());
}

TEST_F(Layout, AGridClosesItsGaps) {
    Node& grid = *Show(R"({"name": "Grid",
        "components": {"Rect": {}, "Grid": {"cell": 100, "spacing": 20, "columns": 2, "fits": true}},
        "children": [{"each": 3, "name": "Cell${index}", "template": "UI/Slot"}]})")
                      .FindChild("Grid");
    // Two cells of 100 and a gap of 20 make 220 in both directions, since three cells in two
    // columns take two rows.
    EXPECT_EQ(grid.Get<Rect>()->Size(), Vec2(220, 220));
    EXPECT_EQ(grid.Children()[2]->Position(), Vec3(-60, -60, 0));
    // Children still lists the hidden cell, so index 2 means the same node as before. It moves up
    // into the second column, and the grid shrinks to one row, which brings y to 0.
    grid.Children()[0]->SetActive(false);
    Step();
    EXPECT_EQ(grid.Children()[2]->Position(), Vec3(60, 0, 0));
}

TEST_F(Layout, AShortRowOfAGridStandsWhereTheGridAlignsIt) {
    Node& grid = *Show(R"({"name": "Grid", "components": {"Rect": {"size": [400, 300]},
        "Grid": {"cell": 100, "spacing": 20, "columns": 3, "align": "center"}},
        "children": [{"each": 4, "name": "Cell${index}", "template": "UI/Slot", "active": false}]})")
                      .FindChild("Grid");
    // Cells shown in one round stay shown in the next. Two cells span 220, so the first is centred
    // at -60. Four make a full row of 320 and a second row, which puts the first at -120 and 60
    // up.
    for (const auto& [shown, first] : {std::pair{1, Vec3(0)}, {2, Vec3(-60, 0, 0)}, {4, Vec3(-120, 60, 0)}}) {
        for (int index = 0; index < shown; ++index)
            grid.Children()[index]->SetActive(true);
        Step();
        EXPECT_EQ(grid.Children()[0]->Position(), first) << shown;
    }
}

TEST_F(Layout, AGridWhoseChildrenFillTheCellsNarrowsThemUntilAllFit) {
    Node& row = *Show(R"({"name": "Row", "components": {"Rect": {"size": [500, 80]},
        "Grid": {"cell": [200, 76], "spacing": 20, "fillCells": true}},
        "children": [{"each": 3, "name": "Button${number}", "template": "UI/Button", "active": false}]})")
                     .FindChild("Row");
    // Two buttons take 420 of the 500 and keep their 200. Three would take 640, so each gets (500
    // - 40) / 3 = 153.33.
    for (const auto& [shown, width] : {std::pair{2, 200.0f}, {3, 153.33f}}) {
        for (int index = 0; index < shown; ++index)
            row.Children()[index]->SetActive(true);
        Step();
        EXPECT_THAT(Inspection::CrowdedTappables(), testing::IsEmpty()) << shown;
        const Box2 bounds = row.Get<Rect>()->ScreenBounds();
        for (int index = 0; index < shown; ++index) {
            const Rect& button = *row.Children()[index]->Get<Rect>();
            EXPECT_NEAR(button.Size().x, width, 0.01f) << shown;
            // An intersection equal to the button itself means that no part of it sticks out of
            // the row.
            EXPECT_EQ(button.ScreenBounds().Intersection(bounds), button.ScreenBounds()) << shown;
        }
    }
}

TEST_F(Layout, InspectionReportsTextsThatAPlayerWouldTripOver) {
    Show(R"({"template": "UI/Label", "with": {"term": "ui.cancel"}},
            {"template": "UI/Label", "with": {"text": "ui.cancel"}},
            {"template": "UI/Label", "with": {"text": "Far too long", "size": 40}},
            {"template": "UI/Label", "with": {"text": "Cut", "anchor": "left"}},
            {"template": "UI/Label", "with": {"text": "Faded"}, "components": {"Group": {"alpha": 0}}})");
    std::vector<std::string> seen;
    for (const Inspection::VisibleText& text : Inspection::VisibleTexts())
        seen.push_back(text.text + (text.raw ? " raw" : "") + (text.overflows ? " over" : "") +
                       (text.offScreen ? " off" : ""));
    // The order is that of the labels above. The second shows its key instead of a translation and
    // so counts as raw, and the fifth is missing because its group has an alpha of 0.
    EXPECT_THAT(seen, testing::ElementsAre("Cancel", "ui.cancel raw", "Far too long over", "Cut off"));
}

TEST_F(Layout, InspectionReportsButtonsThatCrowdEachOtherOrTheEdge) {
    Show(R"({"name": "Under", "template": "UI/Button", "with": {"at": [-300, 200]}},
            {"name": "Over", "template": "UI/Button", "with": {"at": [-100, 200]}},
            {"name": "Left", "template": "UI/Button", "with": {"at": [-120, 0]}},
            {"name": "Right", "template": "UI/Button", "with": {"at": [120, 0]}},
            {"name": "Card", "template": "UI/Button", "with": {"at": [0, -220], "size": [500, 260]},
             "children": [{"name": "OnCard", "template": "UI/IconButton", "with": {"at": [150, 50]}}]},
            {"name": "Cut", "template": "UI/Button", "with": {"anchor": "right", "at": [0, 200]}},
            {"name": "Round", "template": "UI/ActionButton", "with": {"at": [320, -100]}},
            {"name": "Corner", "template": "UI/ActionButton", "with": {"at": [390, -190]}},
            {"name": "Near", "template": "UI/ActionButton", "with": {"at": [320, -10]}})");
    std::vector<std::string> seen;
    for (const Inspection::Crowding& crowding : Inspection::CrowdedTappables())
        seen.push_back(crowding.node->Name() + (crowding.other ? " over " + crowding.other->Name() : " cut"));
    // Buttons 200 apart crowd each other and those 240 apart do not, and a button on its own
    // parent is no conflict. Near and Corner both lie 90 from Round in height, yet Corner is also
    // 70 to the side, about 114 away, and passes. Round buttons are thus judged by distance, not
    // by their square bounds.
    EXPECT_THAT(seen, testing::UnorderedElementsAre("Over over Under", "Cut cut", "Near over Round"));
}
