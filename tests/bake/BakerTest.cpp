/*
 * Bakes tiny jobs into a temporary folder and judges the result by the report and by the files
 * left behind. Runs within a test share that folder, so each sees what the earlier ones wrote, and
 * their order is part of the test. Giving another output folder makes a fresh checkout, which can
 * have only the cache in common with the first.
 */
#include "bake/driver/Baker.h"
#include "bake/TemporaryFolder.h"
#include "bake/driver/Files.h"
#include "bake/driver/RecipeError.h"

#include <gmock/gmock.h>

namespace Bake {
namespace {
using std::filesystem::exists;
using testing::ElementsAre;
using testing::HasSubstr;

// The fingerprint is taken from the text, so the same path with other text counts as changed. The
// function captures copies because it runs after the parameters are gone.
Job Writes(const std::string& path, const std::string& text) {
    return {path, Fingerprint().Add(text), [=] { return std::vector<Product>{{path, text}}; }};
}

class Baking : public testing::Test {
protected:
    BakeReport Run(const std::vector<Job>& jobs, const std::string& out = "out", const std::string& cache = "") {
        return BakeAll(jobs, {m_Folder / out, cache.empty() ? "" : m_Folder / cache, 4});
    }

    TemporaryFolder m_Folder;
};

TEST_F(Baking, RunsOnlyWhatChangedOrWentMissing) {
    EXPECT_EQ(Run({Writes("a", "1"), Writes("deep/b", "1"), Writes("c", "1")}).baked, 3);
    std::filesystem::remove(m_Folder / "out/c");

    const BakeReport report = Run({Writes("a", "1"), Writes("deep/b", "2"), Writes("c", "1")});
    // The changed deep/b and the deleted c are baked; only a is up to date.
    EXPECT_EQ(report.baked, 2);
    EXPECT_EQ(report.upToDate, 1);
    EXPECT_EQ(ReadFile(m_Folder / "out/deep/b"), "2");
}

TEST_F(Baking, RemovesItsOwnStaleFilesAndNoOthers) {
    Run({Writes("old", "1")});
    // Written without the baker, so it must survive although no job names it.
    WriteFile(m_Folder / "out/foreign", "1");
    Run({Writes("new", "1")});
    EXPECT_FALSE(exists(m_Folder / "out/old"));
    EXPECT_TRUE(exists(m_Folder / "out/foreign"));
}

TEST_F(Baking, AFailedJobKeepsItsFileStopsNoOtherAndIsTriedAgain) {
    Run({Writes("a", "good")});
    const Job broken{"a", {}, []() -> std::vector<Product> { throw RecipeError("a.recipe", 7, "no such shape"); }};
    // Two attempts, because a failure recorded as done would make the second run silent.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT(Run({broken, Writes("b", "1")}).errors, ElementsAre(HasSubstr("a.recipe:7: no such shape")));
    EXPECT_EQ(ReadFile(m_Folder / "out/a"), "good");
    EXPECT_TRUE(exists(m_Folder / "out/b"));
}

TEST_F(Baking, RefusesTwinsAndPathsThatLeaveTheFolder) {
    EXPECT_THAT(Run({Writes("a", "1"), Writes("a", "2")}).errors, ElementsAre(HasSubstr("two recipes")));
    // One step up cancels x and the next leaves out, so the file would land beside the output
    // folder, where the last check looks.
    EXPECT_THAT(Run({Writes("x/../../a", "1")}).errors, ElementsAre(HasSubstr("leaves the output folder")));
    EXPECT_FALSE(exists(m_Folder / "a"));
}

TEST_F(Baking, CheckoutsShareTheCacheAndSurviveItsDamage) {
    // The length is given because the text starts with a zero byte, which would otherwise end it
    // at once.
    const std::string binary("\0\xff\n", 3);
    Run({Writes("a", binary)}, "first", "cache");
    EXPECT_EQ(Run({Writes("a", binary)}, "second", "cache").fromCache, 1);
    EXPECT_EQ(ReadFile(m_Folder / "second/a"), binary);

    const auto entry = FindFiles(m_Folder / "cache", ".baked").at(0);
    // An entry one byte short must be noticed and the job baked again, not copied out damaged.
    std::filesystem::resize_file(entry, std::filesystem::file_size(entry) - 1);
    EXPECT_EQ(Run({Writes("a", binary)}, "third", "cache").baked, 1);
}

} // namespace
} // namespace Bake
