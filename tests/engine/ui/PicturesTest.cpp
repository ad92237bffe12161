/*
 * Compares the outlined picture of a letter with a slow reference that follows the definition
 * pixel by pixel. The letter is built to hold solid areas, a hole, soft edges and loose specks, so
 * a shortcut through solid insides that goes wrong anywhere shows up as differing bytes.
 */
#include "engine/ui/paint/Pictures.h"

#include <gtest/gtest.h>

#include <random>

using namespace Engine;

namespace {

/// A bold letter's coverage: a solid bar with soft edges, a hole, and specks of ink apart from it.
Font::Coverage Letter() {
    Font::Coverage letter{.size{40, 30}};
    // The fixed seed repeats the same specks on each run.
    std::mt19937 random(3);
    std::uniform_int_distribution<int> speck(0, 255);
    for (int y = 0; y < letter.size.y; ++y) {
        for (int x = 0; x < letter.size.x; ++x) {
            const bool bar = x >= 6 && x < 30 && y >= 5 && y < 25 && !(x >= 15 && x < 19 && y >= 12 && y < 16);
            const bool edge = x == 5 || x == 30 || y == 4 || y == 25;
            // The order of the cases matters: the bar wins over the edge, whose lines run across
            // the whole picture, and specks fill what remains right of column 33. Pixels are
            // stored row by row, as Reference reads them.
            letter.pixels.push_back(bar ? 255 : edge ? 128 : x > 33 && (x + y) % 3 == 0 ? speck(random) : 0);
        }
    }
    return letter;
}

/// Each inked pixel spread over the whole disc around it, the outline as it is meant.
std::uint8_t Reference(const Font::Coverage& letter, float outline, glm::ivec2 at) {
    const int reach = static_cast<int>(std::ceil(outline));
    std::uint8_t alpha = 0;
    for (int y = 0; y < letter.size.y; ++y) {
        for (int x = 0; x < letter.size.x; ++x) {
            const glm::ivec2 offset = at - glm::ivec2(x, y);
            const std::uint8_t ink = letter.pixels[y * letter.size.x + x];
            // Empty pixels must be skipped, or the outline term alone would give them a disc.
            // Pixels beyond the reach are at least outline + 1 away and could add nothing.
            if (!ink || std::abs(offset.x) > reach || std::abs(offset.y) > reach)
                continue;
            // With an outline of 1.41, full ink two pixels away covers 1.41 + 1 - 2 = 0.41, which
            // makes an alpha of 105. The strongest pixel wins, and nothing is summed.
            const float cover = Clamp01(outline + ink / 255.0f - glm::length(Vec2(offset)));
            alpha = std::max(alpha, static_cast<std::uint8_t>(cover * 255 + 0.5f));
        }
    }
    return alpha;
}

TEST(Pictures, AnOutlineSpreadsEveryInkedPixelOverItsDiscThoughSolidInsidesAreSkipped) {
    const Font::Coverage letter = Letter();
    for (const float outline : {0.0f, 1.41f, 2.34f, 6.56f}) {
        const Bitmap picture = Pictures::FromLetter(letter, outline);
        // The picture gains this margin on each side: an outline of 6.56 gives 8, so 40 by 30
        // becomes 56 by 46. Subtracting it below turns picture coordinates into those of the
        // letter.
        const int margin = static_cast<int>(std::ceil(outline)) + 1;
        ASSERT_EQ(picture.size, letter.size + 2 * margin);
        int wrong = 0;
        for (int y = 0; y < picture.size.y; ++y)
            for (int x = 0; x < picture.size.x; ++x)
                wrong += picture.At(x, y).a != Reference(letter, outline, glm::ivec2(x, y) - margin);
        EXPECT_EQ(wrong, 0) << "pixels that differ with an outline of " << outline;
    }
}

} // namespace
