/*
 * Checks on real files in temporary folders that reading is bounded and that replacing is all or
 * nothing. Pipes, devices, folders and broken links are put where a file is expected, and reading
 * must refuse them with a kind and a reason. Replacing returns an error that is false on success,
 * and its result is checked by reading the file back.
 */
#include "engine/storage/Files.h"
#include "engine/storage/DataDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sys/stat.h>

using namespace Engine;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// 1,048,576 bytes, the 1 MiB that the message about a file too large speaks of.
constexpr std::size_t Limit = 1 << 20;

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file on
// return.
void WriteBytes(const fs::path& path, std::size_t size) { std::ofstream(path) << std::string(size, 'x'); }

TEST(ReadRegularFile, TakesRegularFilesUpToTheLimit) {
    const TemporaryDirectory folder;
    const fs::path file = folder.Path() / "file";
    WriteBytes(file, Limit);
    fs::create_symlink(file, folder.Path() / "link");
    EXPECT_EQ(ReadRegularFile(file, Limit).size(), Limit);
    // A link is followed when it leads to a regular file.
    EXPECT_EQ(ReadRegularFile(folder.Path() / "link", Limit).size(), Limit);
}

TEST(ReadRegularFile, RefusesAnythingElseWithoutWaiting) {
    using Kind = FileFailure::Kind;
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        Kind kind;
        const char* says;
    };
    // Opening a pipe to read normally waits for a writer, and /dev/zero never ends, so a careless
    // read would hang here. Only an absent name counts as Missing: a link that leads nowhere is
    // Unusable, because something does stand at the path.
    const Case cases[] = {
        {"nothing", [](const fs::path&) {}, Kind::Missing, "no such file"},
        {"a pipe", [](const fs::path& path) { mkfifo(path.c_str(), 0644); }, Kind::Unusable, "named pipe"},
        {"a device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }, Kind::Unusable, "device"},
        {"a folder", [](const fs::path& path) { fs::create_directory(path); }, Kind::Unusable, "folder"},
        {"a link to nothing", [](const fs::path& path) { fs::create_symlink("gone", path); }, Kind::Unusable,
         "link to gone, which does not exist"},
        {"a link to itself", [](const fs::path& path) { fs::create_symlink(path, path); }, Kind::Unusable, "circle"},
        {"a file too large", [](const fs::path& path) { WriteBytes(path, Limit + 1); }, Kind::Unusable,
         "more than 1 MiB"},
    };
    for (const Case& odd : cases) {
        // A new folder for each case, since each makes its odd thing under the same name.
        const TemporaryDirectory folder;
        const fs::path path = folder.Path() / "file";
        odd.make(path);
        try {
            ReadRegularFile(path, Limit);
            ADD_FAILURE() << odd.what << " was read";
        } catch (const FileFailure& failure) {
            EXPECT_EQ(failure.GetKind(), odd.kind) << odd.what;
            EXPECT_THAT(failure.what(), HasSubstr(path.string() + ": ")) << odd.what;
            EXPECT_THAT(failure.Reason(), HasSubstr(odd.says)) << odd.what;
        }
    }
}

TEST(ReplaceFile, ReplacesWhateverALeftoverTemporaryFileIs) {
    const TemporaryDirectory folder;
    const fs::path file = folder.Path() / "file";
    for (const auto& leave : std::initializer_list<std::function<void(const fs::path&)>>{
             [](const fs::path& path) { mkfifo(path.c_str(), 0644); },
             [&](const fs::path& path) { fs::create_symlink(folder.Path() / "elsewhere", path); },
             [](const fs::path& path) { WriteBytes(path, 10); }}) {
        // The name through which the new content is written: "file.tmp" beside "file".
        leave(fs::path(file) += ".tmp");
        ASSERT_FALSE(ReplaceFile(file, "new"));
        EXPECT_EQ(ReadFile(file), "new");
        // Writing through the leftover link would have created its target, so the link itself must
        // be replaced.
        EXPECT_FALSE(fs::exists(folder.Path() / "elsewhere"));
    }
}

TEST(ReplaceFile, RefusesMoreThanIsReadBackAndKeepsTheOldContent) {
    const TemporaryDirectory folder;
    const fs::path file = folder.Path() / "file";
    ASSERT_FALSE(ReplaceFile(file, "old"));
    Backup backup{folder.Path() / "backup"};
    // One byte over the limit is refused before the old file is touched; exactly the limit, below,
    // is accepted.
    EXPECT_EQ(ReplaceFile(file, std::string(LargestFile + 1, 'x'), &backup), TooLargeToReadBack());
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_FALSE(ReplaceFile(file, std::string(LargestFile, 'x')));
    EXPECT_EQ(ReadFile(file).value_or("").size(), LargestFile);
}

} // namespace
