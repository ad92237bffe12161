/*
 * Checks that a save nested 100,000 levels deep is turned down as no record, at the top level, in
 * a map and in a list.
 */
#include "core/profile/SavesQB.h"

#include <gtest/gtest.h>

namespace {

using Quoril::SavesQB;

TEST(SaveText, NestedTooDeepIsNoRecord) {
    const std::string record = SavesQB().ToJson();
    // The untouched record must be readable, so that a refusal below can only come from the
    // nesting put into it.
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

} // namespace
