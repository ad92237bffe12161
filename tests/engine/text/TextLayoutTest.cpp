/*
 * Arranges short texts in boxes and checks the lines, bounds, size and letters that result. All
 * tests go through one helper, which refills a single layout held by the fixture. A result
 * therefore lasts until the next call, and what a test needs from an earlier arrangement it copies
 * first.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"
#include "support/EngineTest.h"

using namespace Engine;

class TextLayoutTest : public EngineTest {
protected:
    // The default for smallest equals the full size of 20, so text shrinks only in tests that pass
    // a lower limit.
    const TextLayout& Arrange(std::string_view text, Vec2 box, bool wraps, float smallest = 20) {
        m_Layout.Arrange(text, {Resources::Require<Font>("UI/Fonts/Text").get(), box, {1, 1}, 20, smallest, 1, wraps});
        return m_Layout;
    }

    TextLayout m_Layout;
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndLineBreaks) {
    // Three lines still fit the height of 60 and four do not. An empty line counts, so two breaks
    // in a row give three lines, and a single long word stays whole and overflows.
    for (const auto& [text, lines, overflows] : {std::tuple{"one two", 1, false},
                                                 {"one two three four", 2, false},
                                                 {"раз\n\nдва", 3, false},
                                                 {"a\nb\nc\nd", 4, true},
                                                 {"unpronounceabilities", 1, true}}) {
        const TextLayout& layout = Arrange(text, {100, 60}, true);
        EXPECT_EQ(layout.LineCount(), lines) << text;
        EXPECT_EQ(layout.Overflows(), overflows) << text;
        // The far corner of the bounds stays at the box's size even for text that overflows, so
        // the excess sticks out on the opposite side.
        EXPECT_THAT(layout.Bounds().max, IsNear(Vec2(100, 60), 0.01f)) << text;
    }
}

TEST_F(TextLayoutTest, AWordTooLongForALineBreaksWhereAnAddressMay) {
    struct Case {
        std::string_view text, fits;
        std::vector<std::u32string> lines;
        bool overflows;
    };
    const Case cases[] = {{"Go to https://example.com/a-b/c?d=1&e=2",
                           "https://example.com/",
                           {U"Goto", U"https://example.com/", U"a-b/c?d=1&e=2"},
                           false},
                          {"longer-one", "longer-", {U"longer-", U"one"}, false},
                          {"where?id=1&page=2", "where?id=1", {U"where?id=1", U"&page=2"}, false},
                          {"lookout.it", "lookout", {U"lookout", U".it"}, false},
                          // Neither a double slash nor a plain word comes apart.
                          {"ab https://x", "https:/", {U"ab", U"https://x"}, true},
                          {"unpronounceabilities", "unpronounce", {U"unpronounceabilities"}, true}};
    for (const auto& [text, fits, lines, overflows] : cases) {
        // The box is made just wide enough for the piece in fits, with a quarter unit to spare for
        // rounding. The width has to be taken before the next call rearranges the same layout.
        const float width = Arrange(fits, {500, 30}, false).Bounds().Size().x + 0.25f;
        const TextLayout& layout = Arrange(text, {width, 200}, true);
        std::vector<std::u32string> shown;
        for (float baseline = 1e9f; const TextLayout::Letter& letter : layout.Letters()) {
            // A change of baseline opens a new line. The start value of 1e9 matches no real
            // baseline, so the first letter opens one too and back() never meets an empty vector.
            // Spaces yield no letters, hence "Goto".
            if (std::exchange(baseline, letter.origin.y) != letter.origin.y)
                shown.emplace_back();
            shown.back() += letter.code;
        }
        EXPECT_EQ(shown, lines) << text;
        EXPECT_EQ(layout.Overflows(), overflows) << text;
    }
}

TEST_F(TextLayoutTest, ShrinksOnlyAsFarAsNeededAndAllowed) {
    const float width = Arrange("Long name", {500, 30}, false).Bounds().Size().x;
    // Four fifths of the width calls for a size of about 16, and the tolerance admits 14.9 to
    // 16.1. At three tenths it would take 6, so the size stops at the limit of 10 and the text
    // overflows.
    EXPECT_NEAR(Arrange("Long name", {width * 0.8f, 30}, false, 10).Size(), 15.5f, 0.6f);
    EXPECT_FALSE(m_Layout.Overflows());
    EXPECT_EQ(Arrange("Long name", {width * 0.3f, 30}, false, 10).Size(), 10);
    EXPECT_TRUE(m_Layout.Overflows());
}

TEST_F(TextLayoutTest, ReadsUtf8AndSurvivesBrokenBytes) {
    std::u32string codes;
    // The byte 80 continues no character and the final d0 lacks its second byte, so each becomes a
    // question mark while the z between them survives.
    for (const TextLayout::Letter& letter : Arrange("Я€\x80z\xd0", {500, 30}, false).Letters())
        codes += letter.code;
    EXPECT_EQ(codes, U"Я€?z?");
}
