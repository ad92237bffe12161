/*
 * Holds ParseJson and JsonNesting to their limits on depth, message length, repeated keys and
 * time. Expected values come from the parser itself, from the JSON library or from short texts
 * written out here. Wherever a text must be refused, the test catches Failure and checks its
 * wording.
 */
#include "engine/content/JsonText.h"
#include "engine/base/Failure.h"
#include "engine/runtime/ShippedContent.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <ctime>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Nested(3) gives "[[[]]]"; the innermost list is empty, so the depth equals the number of opening
// brackets.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

/// The processor time that this thread has taken, which other programs on a busy machine do not lengthen.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

TEST(ParseJson, RefusesNestingDeeperThanTheLimit) {
    EXPECT_EQ(ParseJson(Nested(DeepestJson)).dump(), Nested(DeepestJson));
    // The outer object, 62 lists and the inner object make exactly the 64 levels allowed.
    const std::string objects =
        R"({"a":)" + std::string(DeepestJson - 2, '[') + "{}" + std::string(DeepestJson - 2, ']') + "}";
    EXPECT_EQ(ParseJson(objects).dump(), objects) << "objects count as lists do";
    // The last text has one object around 64 lists, so it is one level too deep although its lists
    // alone would pass.
    for (const std::string& deep : {Nested(DeepestJson + 1), Nested(1'000'000), R"({"a":)" + Nested(DeepestJson)})
        try {
            ParseJson(deep);
            ADD_FAILURE() << deep.size() << " characters were read";
        } catch (const Failure& failure) {
            EXPECT_STREQ(failure.what(), "it is nested more than 64 levels deep");
        }
}

/// The depth that ParseJson finds in a text of at most DeepestJson levels: wrapped in as many lists as it leaves to
/// the limit, and no more, the text is read.
int ParsedNesting(const std::string& text) {
    // For "[]", depth 0 wraps it in 64 lists, which makes 65 levels and is refused; depth 1 wraps
    // it in 63 and is read, so the answer is 1. The text must be valid JSON, because each Failure
    // is taken to mean too deep.
    for (int depth = 0;; ++depth)
        try {
            ParseJson(std::string(DeepestJson - depth, '[') + text + std::string(DeepestJson - depth, ']'));
            return depth;
        } catch (const Failure&) {
        }
}

TEST(JsonNesting, CountsTheDepthThatTheParserFindsWhateverTheStringsHold) {
    // Brackets inside strings must not count, nor may an escaped quote end a string or an escaped
    // backslash hide the quote that does.
    for (const std::string& text : {std::string("1"), std::string("[]"), std::string(R"({"a":[{"b":{}}],"c":[[]]})"),
                                    std::string(R"(["[[[{{", "]]", "}"])"), std::string(R"({"\"[": ["\\", "["]})"),
                                    std::string(R"(["\\\"[[", [[]]])"), Nested(40)})
        EXPECT_EQ(JsonNesting(text), ParsedNesting(text)) << text;
    EXPECT_EQ(JsonNesting(Nested(1'000'000)), 1'000'000);
    EXPECT_EQ(JsonNesting(R"([["a", [)"), 3) << "a text cut short counts as far as it goes";
}

TEST(ParseJson, ATextCutShortInALongStringIsNamedByItsEndAlone) {
    const std::string cut = R"({"SavesData":")" + std::string(30'000, 'x') + "yz";
    try {
        ParseJson(cut);
        ADD_FAILURE() << "a cut text was read";
    } catch (const Failure& failure) {
        const std::string reason = failure.what();
        // The message must not repeat the 30,000 characters read so far, only the last few before
        // the break.
        EXPECT_LT(reason.size(), 300u) << reason.substr(0, 300);
        EXPECT_THAT(reason, testing::HasSubstr("missing closing quote"));
        EXPECT_THAT(reason, testing::HasSubstr("xxyz'")) << "where the text broke off";
    }
    try {
        ParseJson(R"({"a": tru})");
        ADD_FAILURE() << "a wrong word was read";
    } catch (const Failure& failure) {
        EXPECT_THAT(failure.what(), testing::HasSubstr(R"(last read: '"a": tru}')")) << "a short token is quoted whole";
    }
}

TEST(ParseJson, ReadsTheShippedContentAsTheLibraryDoes) {
    int files = 0;
    for (const fs::path& folder : ShippedContent())
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            if (entry.path().extension() == ".json" || entry.path().extension() == ".gltf") {
                const std::string text = ReadRegularFile(entry.path());
                // The library's own parser is the reference, so any difference in value between
                // the two fails here.
                ASSERT_EQ(ParseJson(text), Json::parse(text)) << entry.path();
                ++files;
            }
    // Makes sure that the loop really found content to compare.
    EXPECT_GT(files, 100);
    // A repeated key keeps its first place but takes its last value: b stays ahead of a and
    // becomes 3. A value that is replaced may itself hold lists and objects, which must vanish
    // with it.
    for (const auto& [repeated, read] :
         {std::pair{R"({"b": 1, "a": 2, "b": 3})", R"({"b":3,"a":2})"},
          {R"([{"a": [1, {"b": null}], "a": true}, "x", 1.5])", R"([{"a":true},"x",1.5])"}})
        EXPECT_EQ(ParseJson(repeated).dump(), read);
}

TEST(ParseJson, ManyMembersTakeNoLongerThanTheirText) {
    constexpr int Members = 100'000;
    std::string text = "{";
    for (int member = 0; member < Members; ++member)
        text += fmt::format(R"({}"{}": {})", member ? "," : "", member, member);
    // Key "7" already exists, so the size stays at Members and the last member is still 99999,
    // while the value of "7" changes.
    text += R"(, "7": "again"})";
    const double start = ThreadSeconds();
    const Json object = ParseJson(text);
    const double took = ThreadSeconds() - start;
    EXPECT_EQ(object.size(), Members);
    EXPECT_EQ(object.begin().value(), 0);
    EXPECT_EQ(object["7"], "again");
    EXPECT_EQ(object.get_ref<const Json::object_t&>().back().second, Members - 1);
    // The square of their number would take a minute.
    EXPECT_LT(took, 2.0);
}

TEST(ParseJson, SaysWhereTheSyntaxIsWrong) {
    try {
        ParseJson("{\n\"a\": }");
        ADD_FAILURE();
    } catch (const Failure& failure) {
        // The closing brace, where a value was due, is the sixth character of the second line.
        EXPECT_THAT(failure.what(), testing::StartsWith("parse error at line 2, column 6"));
    }
}

} // namespace
