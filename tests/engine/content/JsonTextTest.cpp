#include "engine/content/JsonText.h"
#include "engine/base/Failure.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Engine;

namespace {

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(ParseJson, RefusesNestingDeeperThanTheLimit) {
    EXPECT_EQ(ParseJson(Nested(DeepestJson)).dump(), Nested(DeepestJson));
    const std::string objects =
        R"({"a":)" + std::string(DeepestJson - 2, '[') + "{}" + std::string(DeepestJson - 2, ']') + "}";
    EXPECT_EQ(ParseJson(objects).dump(), objects) << "objects count as lists do";
    for (const std::string& deep : {Nested(DeepestJson + 1), Nested(1'000'000), R"({"a":)" + Nested(DeepestJson)})
        try {
            ParseJson(deep);
            ADD_FAILURE() << deep.size() << " characters were read";
        } catch (const Failure& failure) {
            EXPECT_STREQ(failure.what(), "it is nested more than 64 levels deep");
        }
}

TEST(ParseJson, SaysWhereTheSyntaxIsWrong) {
    try {
        ParseJson("{\n\"a\": }");
        ADD_FAILURE();
    } catch (const Failure& failure) {
        EXPECT_THAT(failure.what(), testing::StartsWith("parse error at line 2, column 6"));
    }
}

} // namespace
