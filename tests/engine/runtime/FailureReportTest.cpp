/*
 * Checks what a player is told when the data folder or a file in it can't be used, and where that
 * text is kept. The tests build refusals from system error numbers, pass them to the reporter
 * without an engine running, and compare the text in English and Russian. The language comes from
 * the options, else from the preferences stored in the folder. The last test holds the folder's
 * lock itself, to show that the log is written only while no other copy has it.
 */
#include "engine/runtime/FailureReport.h"

#include "engine/base/Failure.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>

using namespace Engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

namespace {

/// Reports come after the run that failed has gone, so none runs here.
struct Report : EngineTest {
    // Doesn't call the base SetUp, so no engine is started; it makes just the folder and an empty
    // lock file.
    void SetUp() override {
        fs::create_directories(Folder());
        std::ofstream(Folder() / "lock");
    }

    fs::path Folder() const { return m_Options.dataDirectory; }

    /// The text that the report gives, in the language asked for; empty for the player's stored choice.
    std::string Told(const std::exception& failure, std::string language) {
        m_Options.language = std::move(language);
        // Has a name so that it lives until the function returns and catches what is logged during
        // the report.
        const Log::Capture quiet;
        return ReportFailure(failure, m_Options);
    }
};

TEST_F(Report, AFolderThatCannotBeWrittenIsRefusedForTheCauseThatTheSystemGives) {
    // The error number, a piece of the English text, a piece of the Russian one, and a word that
    // would point to the wrong cause. A full disk, for instance, must not send the player to look
    // at permissions. ENOTDIR has no wording of its own here, so the system's message appears in
    // both languages.
    const std::tuple<int, const char*, const char*, const char*> causes[]{
        {EROFS, "it is on a read-only file system", "только для чтения", "permissions"},
        {EACCES, "permission denied. Mend its permissions", "нет прав доступа", "read-only"},
        {ENOSPC, "the disk is full. Make room on it", "диск заполнен", "permissions"},
        {ENOTDIR, "cannot be written (Not a directory)", "(Not a directory)", "permissions"},
    };
    for (const auto& [error, english, russian, untrue] : causes) {
        const Failure refusal = DataDirectory::Unwritable("/saves", error);
        EXPECT_THAT(refusal.what(),
                    AllOf(HasSubstr("/saves"), HasSubstr(english), HasSubstr("--data-dir"), Not(HasSubstr(untrue))))
            << error;
        // The English texts of the game say what the failure says by itself, where they cannot be read.
        EXPECT_EQ(Told(refusal, "en"), refusal.what()) << error;
        EXPECT_THAT(Told(refusal, "ru"), AllOf(HasSubstr("/saves"), HasSubstr(russian), HasSubstr("--data-dir")))
            << error;
    }
    const std::pair<int, const char*> files[]{{EACCES, "permission denied. Mend its permissions"},
                                              {EIO, "cannot be read (Input/output error)"}};
    for (const auto& [error, english] : files) {
        const Failure refusal = DataDirectory::Unreadable("/saves/preferences.json", error);
        EXPECT_THAT(refusal.what(), HasSubstr(english)) << error;
        EXPECT_EQ(Told(refusal, "en"), refusal.what()) << error;
        EXPECT_THAT(Told(refusal, "ru"), HasSubstr("Файл /saves/preferences.json нельзя прочитать")) << error;
    }
}

TEST_F(Report, ARefusalIsToldInTheLanguageAskedForElseInThePlayersChoice) {
    const Failure refusal = DataDirectory::Unwritable(Folder(), EROFS);
    const std::string russian = Told(refusal, "ru");
    EXPECT_NE(russian, refusal.what());
    EXPECT_EQ(Told(refusal, ""), refusal.what());
    // The backup is written first, while there is no main file, so the first round shows that the
    // backup alone is enough.
    for (const char* file : {"preferences.json.bak", "preferences.json"}) {
        std::ofstream(Folder() / file) << R"({"Language": "ru"})";
        EXPECT_EQ(Told(refusal, ""), russian) << file;
    }
    // The stored choice is Russian by now, so this shows that a language asked for goes before it.
    EXPECT_EQ(Told(refusal, "en"), refusal.what());
    // A failure that has no text of the game's is told as it stands.
    EXPECT_EQ(Told(Failure("Something else"), ""), "Something else");
}

TEST_F(Report, TheLogOfAFolderThatNoOtherCopyHoldsKeepsTheRefusalAfterWhatItHeld) {
    const fs::path log = Folder() / DataDirectory::LogName;
    std::ofstream(log) << "the run before\n";
    const Failure refusal = DataDirectory::Unwritable(Folder(), EROFS);
    {
        // An flock belongs to the opened file and not to the process, so this second opening shuts
        // out the reporter as another copy of the game would. Leaving the block closes the file
        // and frees the lock.
        const FileDescriptor held(Folder() / "lock", O_RDWR);
        // LOCK_NB makes the test fail at once, where it would otherwise wait for a lock that
        // someone else holds.
        ASSERT_EQ(flock(held.Number(), LOCK_EX | LOCK_NB), 0);
        Told(refusal, "ru");
        EXPECT_EQ(ReadFile(log), "the run before\n");
    }
    const std::string russian = Told(refusal, "ru");
    // A log that can't be read becomes an empty text, which fails the check below with a clear
    // message.
    const std::string written = ReadFile(log).value_or("");
    // The old line must still come first: the refusal is added to the log and doesn't replace it.
    EXPECT_THAT(written, AllOf(testing::StartsWith("the run before\n"), HasSubstr("error   " + russian)));
}

} // namespace
