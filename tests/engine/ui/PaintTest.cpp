/*
 * Paints canvases into a painter of the fixture's own and inspects the triangles, batches and
 * atlas patches that come out. Paint clears the painter first, so the numbers describe the latest
 * canvas alone. The atlas is shared and keeps its patches between paintings, which the test of
 * rehearsing depends on.
 */
#include "UiTest.h"
#include "engine/render/overlay/OverlayPainter.h"
#include "engine/ui/Ui.h"
#include "engine/ui/paint/Atlas.h"
#include "engine/ui/widgets/Image.h"

using namespace Engine;

class Painting : public UiTest {
protected:
    void Paint(Node& canvas) {
        m_Painter.Reset();
        canvas.Get<Canvas>()->Paint(m_Painter);
    }

    /// In square pixels.
    float PaintedArea() const {
        float area = 0;
        for (const OverlayPainter::Batch& batch : m_Painter.Batches()) {
            const auto corner = [&](std::size_t i) { return m_Painter.Vertices()[batch.indices[i]].position; };
            // Three indices make a triangle, whose area is half the length of the cross product of
            // two sides. The length drops the sign, so winding does not matter, but overlapping
            // triangles count twice.
            for (std::size_t i = 0; i < batch.indices.size(); i += 3)
                area += glm::length(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
        }
        return area;
    }

    OverlayPainter m_Painter;
};

TEST_F(Painting, FillsCoverTheirShare) {
    for (const char* from : {"Left", "Right", "Bottom", "Top", "Clockwise", "CounterClockwise"}) {
        // The doubled braces are literal ones for fmt, and the single pair takes the direction.
        Node& canvas = Show(fmt::format(
            R"({{"template": "UI/Panel", "with": {{"size": 200}}, "components": {{"Image": {{"fillFrom": "{}"}}}}}})",
            from));
        for (const float fill : {0.0f, 0.375f, 1.0f}) {
            canvas.GetBelow<Image>()->SetFill(fill);
            Paint(canvas);
            // A fill of 0.375 has to cover 15000 of the 40000 square pixels, whichever side or
            // turn it starts from.
            EXPECT_NEAR(PaintedArea(), 200 * 200 * fill, 1) << from << " at " << fill;
        }
    }
}

TEST_F(Painting, TheWholeThemeTakesOneDrawCall) {
    Node& canvas = Show(R"({"template": "UI/Title", "with": {"text": "Глава 1"}})");
    for (const char* widget :
         {"Window", "Button", "ActionButton", "Bar", "Slider", "Toggle", "Counter", "Slot", "Joystick"})
        Resources::Require<Template>(fmt::format("UI/{}", widget))->Instantiate(&canvas);
    Paint(canvas);
    EXPECT_EQ(m_Painter.Batches().size(), 1u);
}

TEST_F(Painting, ARehearsedPartHasItsSpritesAndLettersReadyByItsFirstShowing) {
    Node& canvas = Show(R"({"name": "Part", "active": false, "children": [
        {"template": "UI/Icon", "with": {"size": 100, "sprite": "Hud/Pictures/Skull"}},
        {"template": "UI/Title", "with": {"size": [240, 44], "text": "Finish!", "fontSize": 34}}]})");
    Node& part = *canvas.FindChild("Part");
    const Atlas& atlas = Ui::GetAtlas();
    // Painting while the part is hidden sets the baseline, so what Rehearse adds can be put down
    // to the part.
    Paint(canvas);
    const std::size_t shown = atlas.PatchCount();
    Canvas::Rehearse(part);
    const std::size_t rehearsed = atlas.PatchCount();
    EXPECT_GT(rehearsed, shown + 7) << "the icon and the letters of the title, while the part is hidden";
    part.SetActive(true);
    Step();
    Paint(canvas);
    // An equal count means that showing the part made no new patch, neither in the step nor while
    // painting.
    EXPECT_EQ(atlas.PatchCount(), rehearsed) << "its first showing needed nothing new";
}
