#include "engine/content/Document.h"
#include "engine/base/Failure.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>

using namespace Engine;
using testing::AllOf;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(ParseJson, RefusesNestingDeeperThanTheLimit) {
    EXPECT_EQ(ParseJson(Nested(DeepestJson)).dump(), Nested(DeepestJson));
    const std::string objects = R"({"a":)" + std::string(DeepestJson - 2, '[') + "{}" +
                                std::string(DeepestJson - 2, ']') + "}";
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

struct ContentFiles : EngineTest {};

TEST_F(ContentFiles, OddFileIsAnErrorThatNamesIt) {
    WriteContent("Deep.data.json", R"({"rows": )" + Nested(100'000) + "}");
    const fs::path pipe = m_Options.contentFolders.front() / "Pipe.data.json";
    mkfifo(pipe.c_str(), 0644);
    Restart();
    EXPECT_THAT(FailureOf([] { Resources::Load<Document>("Deep"); }),
                AllOf(HasSubstr("Deep.data.json: "), HasSubstr("nested more than 64 levels")));
    EXPECT_THAT(FailureOf([] { Resources::Load<Document>("Pipe"); }),
                AllOf(HasSubstr(pipe.string() + ": "), HasSubstr("named pipe")));
}

} // namespace
