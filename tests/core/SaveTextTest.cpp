#include "core/profile/SavesQB.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <limits>

namespace {

using Quoril::HeroInfo;
using Quoril::SavesQB;

TEST(SaveText, NestedTooDeepIsNoRecord) {
    const std::string record = SavesQB().ToJson();
    ASSERT_TRUE(SavesQB::FromJson(record));
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const auto& [member, value] : {std::pair{"\"Gold\":0", "\"Gold\":" + deep},
                                        {"\"ShowedTips\":{}", "\"ShowedTips\":{\"03_LobbyScene\":" + deep + "}"},
                                        {"\"HeroesInfo\":null", "\"HeroesInfo\":[" + deep + "]"}}) {
        std::string text = record;
        const std::size_t at = text.find(member);
        ASSERT_NE(at, std::string::npos) << member;
        EXPECT_FALSE(SavesQB::FromJson(text.replace(at, std::string_view(member).size(), value))) << member;
    }
}

/// Saving runs on the frame thread, so a record with many entries must not take time in the square of their number.
/// Reading is linear. The quickest of a few runs of each, side by side, holds however busy the machine is.
TEST(SaveText, ALargeRecordIsWrittenAboutAsFastAsItIsRead) {
    constexpr int Entries = 50'000;
    SavesQB saves;
    HeroInfo& hero = saves.HeroesInfo.emplace(1).front();
    for (int i = 0; i < Entries; ++i) {
        saves.ShowedTips[fmt::format("Scene{:06}", i)] = true;
        hero.m_SkillUpgrades[i] = 1;
    }
    const auto quickest = [](auto work) {
        double best = std::numeric_limits<double>::max();
        for (int run = 0; run < 3; ++run) {
            const auto start = std::chrono::steady_clock::now();
            work();
            best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        return best;
    };
    std::string text;
    const double writing = quickest([&] { text = saves.ToJson(); });
    std::optional<SavesQB> read;
    const double reading = quickest([&] { read = SavesQB::FromJson(text); });
    ASSERT_EQ(read, saves);
    EXPECT_LT(writing, 5 * reading + 0.05) << "reading took " << reading << " s";
}

} // namespace
