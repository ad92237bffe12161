/*
 * Puts recipe scripts through the language at three depths. Declare evaluates a script and exposes
 * its variables, Build carries a line through to its error, and RecipeJobs turns a folder of
 * recipes into bake jobs. The first two are driven by tables, so a new rule of the language
 * usually needs only a new row.
 */
#include "bake/RecipeFixture.h"
#include "bake/RecipeJobs.h"
#include "bake/driver/RecipeError.h"

namespace Bake {
namespace {
using testing::HasSubstr;
using testing::ThrowsMessage;

using Language = RecipeFixture;

TEST_F(Language, ScriptsGiveTheirValues) {
    // The first row pins precedence: the power binds before the minus sign, so it is 1 + 6 - 4 + 4
    // = 7, where squaring -2 would give -1. Spaces decide whether a minus starts a new argument:
    // "1 -2" is two, "1 - 2" is one. A define keeps its variables to itself unless called with
    // use, and reads outer ones when called, not when written.
    for (const auto& [script, expected] : std::vector<std::pair<std::string, std::string>>{
             {"x = 1 + 2 * 3 - 4 - -2 ^ 2", "7"},
             {"x = (1, 2, 3) * 2 + (0, 0, 1)", "(2, 4, 7)"},
             {"x = [i % 2 ? -i : i for i in range(1, 4)][2]", "-3"},
             {"n = 2; x = \"Pig_{n}\"", "Pig_2"},
             {"x = 1\n    + 2 // continued", "3"},
             {"define P a=0 b=0 { x = (a, b) }\nuse P 1 -2", "(1, -2)"},
             {"define P a=0 b=0 { x = (a, b) }\nuse P 1 - 2", "(-1, 0)"},
             {"x = 1\ndefine P { x = 2 }\nP", "1"},
             {"define P { x = tint }\ntint = Red\nuse P", "Red"},
             {"if 0 { x = 1 } else if not 0 and 1 < 2 { x = 2 } else { x = 3 }", "2"},
         }) {
        const auto& variables = Declare(script + "\nmodel M {}").environment.variables;
        const auto x = std::ranges::find(variables, "x", [](const auto& entry) { return entry.first; });
        // Stops here when x is missing, because the next line reads through the iterator.
        ASSERT_NE(x, variables.end()) << script;
        EXPECT_EQ(x->second.ToString(), expected) << script;
    }
}

TEST_F(Language, AMistakeNamesItsFileAndLine) {
    for (const auto& [line, message] : std::vector<std::pair<std::string, std::string>>{
             {"bxo 1", "there is no command bxo"},
             {"box 1 bevle=2", "box has no option bevle"},
             {"box (1, 2)", "size: expected 3 numbers"},
             {"box size", "there is no variable size"},
             {"box 1 / 0", "the result is not a finite number"},
             {"box 1 color=#fff", "a colour is written"},
             {"box (1 2)", "expected )"},
             {"box 1 on=Haed", "there is no joint Haed"},
             {"ball 1 sides=0", "sides must be from"},
             {"tube [(0, 0, 0)] 1", "path needs at least 2"},
             {"define P { P }; P", "P calls itself"},
             {"key 0", "this belongs inside a clip"},
             {"joint A 0; clip C 1 { key 0.5; key 0.2 }", "a key must come later"},
             {"joint A 0; clip C 1 { event 2 Late }", "time must be from"},
         }) {
        // The capture is named because line is a structured binding, which not every compiler
        // captures directly.
        const auto build = [this, &line = line] { Build(line); };
        EXPECT_THAT(build, ThrowsMessage<RecipeError>(HasSubstr("test.art:2: " + message)));
    }
    // Declare's text goes by the name test, so this include leads back to itself.
    EXPECT_THAT([&] { Declare("include \"test\""); }, ThrowsMessage<RecipeError>(HasSubstr("includes itself")));
}

TEST_F(Language, JobsRepeatExactlyAndFollowOnlyTheirOwnIncludes) {
    Write("colors", "tint = #ff0000");
    Write("rocks", "include \"colors\"\nmodel Rock variants=2 { rock 1 noise=0.2 color=tint }");
    Write("spot", "texture Spot size=4 { pixels { paint 1 r } }");
    const std::vector<Job> before = RecipeJobs(m_Folder.Path());
    // Two variants of Rock and one Spot make three jobs; colors holds only a variable and adds
    // none.
    ASSERT_EQ(before.size(), 3u);
    // The rock has noise, so equal bytes from two separate runs show that its randomness is
    // repeatable.
    EXPECT_EQ(before[0].run()[0].bytes, RecipeJobs(m_Folder.Path())[0].run()[0].bytes);

    Write("colors", "tint = #00ff00");
    const std::vector<Job> after = RecipeJobs(m_Folder.Path());
    // Rock takes its tint from colors, so its fingerprint changes; Spot includes nothing and must
    // keep its own.
    EXPECT_NE(after[0].inputs.Value(), before[0].inputs.Value());
    EXPECT_EQ(after[2].inputs.Value(), before[2].inputs.Value());
}

} // namespace
} // namespace Bake
