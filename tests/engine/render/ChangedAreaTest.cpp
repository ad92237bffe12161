/*
 * Feeds written boxes into a `ChangedArea` and checks three things about the boxes it keeps: each
 * write lies inside one of them, their number stays within the limit, and for writes far apart
 * their total area stays near what was written. The helpers judge only the resulting boxes, so the
 * way boxes are merged may change.
 */
#include "engine/render/assets/ChangedArea.h"

#include <gtest/gtest.h>

#include <random>

using namespace Engine;

namespace {

using Box = ChangedArea::Box;

// One box has to hold the whole write; being covered by several boxes together does not count.
bool Covers(const ChangedArea& area, const Box& written) {
    for (const Box& box : area.Boxes())
        if (glm::all(glm::lessThanEqual(box.min, written.min)) && glm::all(glm::greaterThanEqual(box.max, written.max)))
            return true;
    return false;
}

// Pixels where boxes overlap count once for each box.
std::int64_t Sent(const ChangedArea& area) {
    std::int64_t sent = 0;
    for (const Box& box : area.Boxes())
        sent += box.Area();
    return sent;
}

Box Letter(int x, int y, int size) { return {{x, y}, {x + size, y + size}}; }

TEST(ChangedArea, LettersOnOneShelfJoinAndLettersOnShelvesFarApartAreSentApart) {
    // As a fight writes into an atlas page: digits along one shelf, and a large one on a shelf far below.
    const Box shelf[] = {Letter(0, 0, 40), Letter(42, 0, 40), Letter(84, 0, 38)};
    const Box far[] = {Letter(1500, 1600, 146), Letter(367, 504, 30)};
    ChangedArea area;
    std::int64_t written = 0;
    for (const Box& box : shelf)
        area.Add(box), written += box.Area();
    EXPECT_EQ(area.Boxes().size(), 1u) << "neighbours on a shelf are one box";
    for (const Box& box : far)
        area.Add(box), written += box.Area();

    for (const Box& box : shelf)
        EXPECT_TRUE(Covers(area, box));
    for (const Box& box : far)
        EXPECT_TRUE(Covers(area, box));
    // Here 26860 pixels are written, so up to 53720 may be sent; a single box round everything
    // would be 2873916.
    EXPECT_LE(Sent(area), 2 * written) << "one box round them all would send " << area.Bounds().Area();
    EXPECT_EQ(area.Bounds(), (Box{{0, 0}, {1646, 1746}}));
}

TEST(ChangedArea, ManyScatteredWritesStayFewBoxesThatHoldEveryWrittenPixel) {
    // A fixed seed repeats the same writes on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> place(0, 2000), size(1, 48);
    ChangedArea area;
    std::vector<Box> written;
    for (int i = 0; i < 60; ++i) {
        written.push_back(Letter(place(random), place(random), size(random)));
        area.Add(written.back());
        // Checked after every write, as the limit has to hold at all times and not only at the
        // end.
        ASSERT_LE(area.Boxes().size(), ChangedArea::MostBoxes);
    }
    for (const Box& box : written)
        EXPECT_TRUE(Covers(area, box)) << box.min.x << ", " << box.min.y;

    // This box has no width and so no pixels. It is added once to a filled area and once after
    // `Clear`.
    area.Add({{5, 5}, {5, 9}});
    area.Clear();
    EXPECT_TRUE(area.IsEmpty());
    area.Add({{5, 5}, {5, 9}});
    EXPECT_TRUE(area.IsEmpty()) << "a write without pixels changes nothing";
}

} // namespace
