#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"
#include "support/EngineTest.h"

using namespace Engine;

class TextLayoutTest : public EngineTest {
protected:
    const TextLayout& Arrange(std::string_view text, Vec2 box, bool wraps, float smallest = 20) {
        m_Layout.Arrange(text, {Resources::Require<Font>("UI/Fonts/Text").get(), box, {1, 1}, 20, smallest, 1, wraps});
        return m_Layout;
    }

    TextLayout m_Layout;
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndLineBreaks) {
    for (const auto& [text, lines, overflows] : {std::tuple{"one two", 1, false},
                                                 {"one two three four", 2, false},
                                                 {"раз\n\nдва", 3, false},
                                                 {"a\nb\nc\nd", 4, true},
                                                 {"unpronounceabilities", 1, true}}) {
        const TextLayout& layout = Arrange(text, {100, 60}, true);
        EXPECT_EQ(layout.LineCount(), lines) << text;
        EXPECT_EQ(layout.Overflows(), overflows) << text;
        EXPECT_THAT(layout.Bounds().max, IsNear(Vec2(100, 60), 0.01f)) << text;
    }
}

TEST_F(TextLayoutTest, ShrinksOnlyAsFarAsNeededAndAllowed) {
    const float width = Arrange("Long name", {500, 30}, false).Bounds().Size().x;
    EXPECT_NEAR(Arrange("Long name", {width * 0.8f, 30}, false, 10).Size(), 15.5f, 0.6f);
    EXPECT_FALSE(m_Layout.Overflows());
    EXPECT_EQ(Arrange("Long name", {width * 0.3f, 30}, false, 10).Size(), 10);
    EXPECT_TRUE(m_Layout.Overflows());
}

TEST_F(TextLayoutTest, ReadsUtf8AndSurvivesBrokenBytes) {
    std::u32string codes;
    for (const TextLayout::Letter& letter : Arrange("Я€\x80z\xd0", {500, 30}, false).Letters())
        codes += letter.code;
    EXPECT_EQ(codes, U"Я€?z?");
}
