/*
 * Fills an atlas with equal sprites and checks when it makes its next page ahead of need: not at
 * one shelf, once past half, and then as the page the overflow lands on.
 */
#include "engine/render/RenderWorld.h"
#include "engine/render/assets/Texture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/paint/Atlas.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class AtlasPages : public EngineTest {
protected:
    /// A sprite of its own, 600 pixels square: three go on a shelf, and three shelves on a page.
    const Texture* AddSprite() {
        static const auto picture = std::make_shared<Texture>("Big", Bitmap::Filled({600, 600}, {255, 255, 255, 255}));
        return m_Atlas.SpritePatch(std::make_shared<Sprite>(picture, Vec4(0)), 1, false).texture;
    }

    Atlas m_Atlas;
};

TEST_F(AtlasPages, AHalfFullPageHasTheNextMadeAheadAndSentWithTheNextPicture) {
    const Texture* first = AddSprite();
    m_Atlas.PrepareNextPage();
    EXPECT_TRUE(RenderWorld::TexturesToSend().empty()) << "one shelf is not half a page";

    // With the first sprite this makes four: a full shelf and one on the second, so two shelves of
    // three are taken.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(AddSprite(), first);
    m_Atlas.PrepareNextPage();
    // Asking again must not queue another page.
    m_Atlas.PrepareNextPage();
    ASSERT_EQ(RenderWorld::TexturesToSend().size(), 1u);
    const std::shared_ptr<const Texture> next = RenderWorld::TexturesToSend()[0].first.lock();

    const Texture* page = first;
    // Nine fit on a page, so the tenth should move on; 20 only bounds the loop.
    for (int added = 4; page == first && added < 20; ++added)
        page = AddSprite();
    EXPECT_EQ(page, next.get()) << "the page made ahead is the one taken";
}

} // namespace
