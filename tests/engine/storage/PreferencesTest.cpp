/*
 * Restarts and kills the engine, damages its files and fills its disk, then checks what
 * preferences, settings and the log still hold. Most tests save values, stop the engine, rewrite
 * preferences.json and its .bak by hand, start again and read the values back. Sudden deaths are
 * played in forked children, which hand their verdict to the parent as an exit code, because a
 * failed expectation in a child would be lost with it. The children are forked while no engine
 * runs in the parent.
 */
#include "engine/storage/Preferences.h"
#include "engine/base/Random.h"
#include "engine/storage/Settings.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"
#include "support/LoopbackServer.h"

#include <csignal>
#include <fstream>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

using namespace Engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

namespace {

// Resetting m_Runtime stops the engine and Restart starts it with m_Options, so a test can change
// files or options in between.
struct Storage : EngineTest {
    fs::path File(const char* name) const { return m_Options.dataDirectory / name; }

    /// Saves a value, and starts the engine again.
    void SaveGold(int gold) {
        // Stopping the engine writes the value. Two calls in a row, with 1 and then 2, leave 2 in
        // the file and 1 in the backup.
        Preferences::SetInt("gold", gold);
        Restart();
    }

    /// Progress in the file and in its backup, as two sessions leave them; the engine is stopped.
    std::pair<std::string, std::string> ProgressInBothFiles() {
        // Set before two saves, so that the progress is in both files and a wipe has to deal with
        // both.
        Preferences::SetString("SavesData", "progress");
        Preferences::SetString("SavesData.damaged-1", "unreadable progress");
        SaveGold(1);
        SaveGold(2);
        m_Runtime.reset();
        // Throws if either file is missing, so that no later check runs on an empty premise.
        return {ReadFile(File("preferences.json")).value(), ReadFile(File("preferences.json.bak")).value()};
    }

    /// A start finds nothing of the progress, neither in the file nor in its backup.
    void ExpectWiped(const std::string& row) {
        // Leaves the engine stopped at the end, so that the caller can rewrite the files for its
        // next round.
        Restart();
        EXPECT_FALSE(Preferences::Has("SavesData") || Preferences::Has("gold") ||
                     Preferences::Has("SavesData.damaged-1"))
            << row;
        // Has looks at the values in use; this asks the backup itself, from which old progress
        // could come back.
        EXPECT_EQ(Preferences::GetBackupString("SavesData"), std::nullopt) << row;
        m_Runtime.reset();
    }
};

TEST_F(Storage, ValuesKeepTheirTypeAcrossARestart) {
    Preferences::SetInt("int", -3);
    Preferences::SetFloat("float", 1);
    Preferences::SetString("text", "Привет \"you\"");
    Preferences::SetInt("gone", 1);
    Preferences::Delete("gone");
    Restart();
    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetFloat("float"), 1);
    // A whole float is still a float after the restart: asked for as an int, it yields the default
    // of 7 and not 1.
    EXPECT_EQ(Preferences::GetInt("float", 7), 7);
    EXPECT_EQ(Preferences::GetString("text"), "Привет \"you\"");
    EXPECT_FALSE(Preferences::Has("gone"));
}

TEST_F(Storage, DamagedFileIsSetAsideAndTheBackupUsed) {
    SaveGold(1);
    SaveGold(2);
    const Log::Capture log;
    // Both texts lack their closing brace. The second round must find a new name, damaged-2, and
    // leave the first damaged file as it was. Gold is 1 both times, so damaged content never
    // becomes the backup.
    for (const auto& [aside, damaged] : {std::pair{"preferences.json.damaged-1", "{\"gold\": 2"},
                                         std::pair{"preferences.json.damaged-2", "{\"gold\": 3"}}) {
        m_Runtime.reset();
        std::ofstream(File("preferences.json")) << damaged;
        Restart();
        EXPECT_TRUE(Preferences::WasDamaged());
        EXPECT_EQ(Preferences::GetInt("gold"), 1);
        EXPECT_EQ(ReadFile(File(aside)), damaged);
    }
    // The last start left a sound file behind, and the damage is not reported a second time.
    Restart();
    EXPECT_FALSE(Preferences::WasDamaged());
    EXPECT_EQ(Preferences::GetInt("gold"), 1);
}

TEST_F(Storage, UnusableFileIsSetAsideAndTheBackupUsed) {
    SaveGold(1);
    SaveGold(2);
    m_Runtime.reset();
    const std::string backup = ReadFile(File("preferences.json.bak")).value();
    // The returned function keeps its own copy of the text, as the parameter is gone by the time
    // it is called.
    const auto write = [](std::string text) { return [text](const fs::path& path) { std::ofstream(path) << text; }; };
    // The list is valid JSON but holds no keys. The 100,000 open brackets would exhaust the stack
    // of a parser that recurses without a limit.
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"a pipe", [](const fs::path& path) { mkfifo(path.c_str(), 0644); }},
        {"a link to nothing", [](const fs::path& path) { fs::create_symlink("gone", path); }},
        {"a folder", [](const fs::path& path) { fs::create_directory(path); }},
        {"a list", write("[2]")},
        {"deep nesting", write(R"({"gold": 2, "SavesData": )" + std::string(100'000, '[') + "}")},
    };
    for (const auto& [what, make] : cases) {
        m_Runtime.reset();
        // Also clears what earlier rounds set aside, so that each case finds damaged-1 free.
        for (const fs::directory_entry& entry : fs::directory_iterator(m_Options.dataDirectory))
            fs::remove_all(entry.path());
        std::ofstream(File("preferences.json.bak")) << backup;
        make(File("preferences.json"));
        Restart();
        EXPECT_TRUE(Preferences::WasDamaged()) << what;
        EXPECT_EQ(Preferences::GetInt("gold"), 1) << what;
        EXPECT_FALSE(Preferences::Has("SavesData") || Preferences::Has("Music")) << what;
        // Looks at the entry itself: following the link that leads nowhere would report that
        // nothing is there.
        EXPECT_TRUE(fs::exists(fs::symlink_status(File("preferences.json.damaged-1")))) << what;
    }
}

TEST_F(Storage, AStartThatCannotUseTheFileLeavesTheBackupWholeForTheNext) {
    SaveGold(1);
    SaveGold(2);
    m_Runtime.reset();
    const std::string backup = ReadFile(File("preferences.json.bak")).value();
    const std::string cut = "{\"gold\": 2";
    enum class End { Killed, OnAFullDisk };
    // The first start dies or cannot write, and the second must still find gold 1 in the backup. A
    // cut file must also be recognised as damaged by the second start, not only by the first.
    const std::tuple<const char*, bool, End> cases[]{
        {"missing", false, End::Killed},
        {"missing", false, End::OnAFullDisk},
        {"cut", true, End::Killed},
        {"cut", true, End::OnAFullDisk},
    };
    for (const auto& [what, damaged, end] : cases) {
        const std::string row =
            fmt::format("{} file, the first start {}", what, end == End::Killed ? "killed" : "on a full disk");
        for (const fs::directory_entry& entry : fs::directory_iterator(m_Options.dataDirectory))
            fs::remove_all(entry.path());
        std::ofstream(File("preferences.json.bak")) << backup;
        if (damaged)
            std::ofstream(File("preferences.json")) << cut;
        if (end == End::Killed) {
            // Killed before its first write could reach the disk.
            if (const pid_t first = fork(); first == 0) {
                // An exception must not leave the child, or a second process would go on with the
                // test run. Code 0 means that the backup's gold was read, 1 another value, 2 a
                // failed start.
                try {
                    Restart();
                    // Ends the process without destructors, so the engine gets no chance to save
                    // on its way out.
                    _exit(Preferences::GetInt("gold") == 1 ? 0 : 1);
                } catch (...) {
                    _exit(2);
                }
            } else {
                int status = 0;
                waitpid(first, &status, 0);
                // The raw status is 0 only after a normal exit with code 0, so a crash of the
                // child fails here as well.
                EXPECT_EQ(status, 0) << row;
            }
        } else {
            // Lives until the end of this block, so the write made while the engine stops finds no
            // room either.
            const FullDisk full;
            Restart();
            EXPECT_EQ(Preferences::GetInt("gold"), 1) << row;
            Step();
            m_Runtime.reset();
        }
        Restart();
        EXPECT_EQ(Preferences::GetInt("gold"), 1) << row;
        EXPECT_EQ(damaged ? Preferences::WasDamaged() : Preferences::WasMissing(), true) << row;
        // Two writes, so that the file has become the backup.
        for (const int music : {1, 2}) {
            Preferences::SetInt("music", music);
            EXPECT_TRUE(Preferences::Flush()) << row;
        }
        m_Runtime.reset();
        EXPECT_THAT(ReadFile(File("preferences.json.bak")).value_or(""), HasSubstr("\"gold\": 1")) << row;
        // The cut file is set aside once over both starts, not once for each. If the file was
        // missing, there is nothing to set aside.
        EXPECT_EQ(ReadFile(File("preferences.json.damaged-1")), damaged ? std::optional(cut) : std::nullopt) << row;
        EXPECT_FALSE(fs::exists(File("preferences.json.damaged-2"))) << row;
    }
}

TEST_F(Storage, AValueThatCannotBeReadCostsOnlyItself) {
    m_Runtime.reset();
    // Differs from the file in each value, so a result tells which of the two it came from.
    // TIMESTAMP1 is in neither as a usable value.
    const std::string backup = R"({"gold": 1, "Music": 0.25, "SavesData": "old", "text": "old"})";
    struct Case {
        const char* key;
        const char* odd;
        bool backedUp;
    };
    // 1e39 is beyond the largest float, about 3.4e38. 4294967298 is 2 to the power of 32 plus 2,
    // which would pass for a plausible 2 if it were cut to 32 bits.
    for (const auto& [key, odd, backedUp] : {
             Case{"TIMESTAMP1", "null", true},
             {"TIMESTAMP1", "[1]", true},
             {"TIMESTAMP1", R"({"at": 1})", true},
             {"Music", "true", true},
             {"Music", "1e39", true},
             {"gold", "4294967298", true},
             {"SavesData", "null", true},
             {"SavesData", "[\"new\"]", true},
             {"SavesData", R"({"Gold": 5})", true},
             {"SavesData", R"({"Gold": 5})", false},
         }) {
        const std::string row = fmt::format("{} holding {}{}", key, odd, backedUp ? "" : " without a backup");
        for (const fs::directory_entry& entry : fs::directory_iterator(m_Options.dataDirectory))
            fs::remove_all(entry.path());
        // For a key that is already there, the odd value comes as a second entry behind the good
        // one, and the checks count on the later entry winning. Doubled braces are literal ones to
        // fmt.
        const std::string file =
            fmt::format(R"({{"gold": 2, "Music": 0.5, "SavesData": "new", "text": "new", "{}": {}}})", key, odd);
        std::ofstream(File("preferences.json")) << file;
        if (backedUp)
            std::ofstream(File("preferences.json.bak")) << backup;
        Restart();
        // One unreadable value does not make the whole file damaged: the others are still taken
        // from it and not from the older backup.
        EXPECT_FALSE(Preferences::WasDamaged()) << row;
        EXPECT_TRUE(Preferences::WasUnreadable(key)) << row;
        EXPECT_FALSE(Preferences::WasUnreadable("text")) << row;
        // The value from the file, except for the key on trial, which falls back to the backup or,
        // without one, to the type's default. With Music on trial, Music is 0.25 while gold stays
        // 2.
        const auto expected = [&](std::string_view each, auto mine, auto backups) {
            return each != key ? mine : backedUp ? backups : decltype(mine){};
        };
        EXPECT_EQ(Preferences::GetInt("gold"), expected("gold", 2, 1)) << row;
        EXPECT_EQ(Preferences::GetFloat("Music"), expected("Music", 0.5f, 0.25f)) << row;
        EXPECT_EQ(Preferences::GetString("SavesData"), expected("SavesData", std::string("new"), std::string("old")))
            << row;
        EXPECT_EQ(Preferences::GetString("text"), "new") << row;
        EXPECT_FALSE(Preferences::Has("TIMESTAMP1")) << row;
        // The value that could not be read is not lost with the next write.
        EXPECT_EQ(ReadFile(File("preferences.json.damaged-1")), file) << row;
        m_Runtime.reset();
    }
}

TEST_F(Storage, NumbersThatJsonCannotHoldAreRefused) {
    Preferences::SetFloat("volume", 0.5f);
    const Log::Capture log;
    // JSON has no notation for infinity or NaN. Writing them anyway would spoil the file, so each
    // is refused with a message and 0.5 stays.
    for (const float odd : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
        Preferences::SetFloat("volume", odd);
    EXPECT_EQ(log.Count("cannot hold"), 2);
    // The largest value allowed must survive its way through text; rounded up even slightly, it
    // would no longer fit a float.
    Preferences::SetFloat("largest", std::numeric_limits<float>::max());
    Restart();
    EXPECT_FALSE(Preferences::WasDamaged());
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.5f);
    EXPECT_EQ(Preferences::GetFloat("largest"), std::numeric_limits<float>::max());
}

TEST_F(Storage, FailedWriteIsReportedAndRetried) {
    SaveGold(1);
    const Log::Capture log;
    // Optional, so that room can be given back in the middle of the test.
    std::optional<FullDisk> full(std::in_place);
    Preferences::SetInt("gold", 2);
    Step();
    // The write fails in the background some time after the step, so the test polls for it.
    const bool failed = Eventually(Preferences::IsFailing);
    const bool flushedMeanwhile = Preferences::Flush();
    // Read while the disk is still full: the failed write must have left the old content in place.
    const std::optional<std::string> meanwhile = ReadFile(File("preferences.json"));
    full.reset();

    EXPECT_TRUE(failed);
    EXPECT_FALSE(flushedMeanwhile);
    EXPECT_THAT(meanwhile.value_or(""), HasSubstr("\"gold\": 1"));
    // The value is not set again; the engine itself has to repeat the write that failed.
    EXPECT_TRUE(Eventually([] { return !Preferences::IsFailing(); }));
    EXPECT_THAT(ReadFile(File("preferences.json")).value_or(""), HasSubstr("\"gold\": 2"));
    // However many attempts failed, the trouble is logged once.
    EXPECT_EQ(log.Count("cannot be written"), 1);

    // Once writes succeed again, a flush returns only when the file holds the change.
    Preferences::SetInt("gold", 3);
    EXPECT_TRUE(Preferences::Flush());
    EXPECT_THAT(ReadFile(File("preferences.json")).value_or(""), HasSubstr("\"gold\": 3"));
}

TEST_F(Storage, AWipeStandsWhenTheGameIsKilledAfterIt) {
    const auto [file, backup] = ProgressInBothFiles();
    // Killed at once, once the wipe is written, or after one more write.
    for (const int writes : {0, 1, 2}) {
        // Puts the progress back for each round, as the round before has wiped it.
        std::ofstream(File("preferences.json")) << file;
        std::ofstream(File("preferences.json.bak")) << backup;
        if (const pid_t game = fork(); game == 0) {
            Restart();
            // With no writes to follow, the process ends right after this call, so the wipe must
            // have taken lasting effect on disk before it returns.
            Preferences::DeleteAll();
            for (int write = 0; write < writes; ++write) {
                // A write turns the previous file into the backup, so old progress could come back
                // that way unless the wipe covers both files.
                Preferences::SetInt("music", write);
                Preferences::Flush();
            }
            _exit(0);
        } else {
            int status = 0;
            waitpid(game, &status, 0);
            EXPECT_EQ(status, 0) << writes;
        }
        ExpectWiped(fmt::format("killed after {} writes", writes));
    }
}

TEST_F(Storage, AWipeStandsWhileWritesFail) {
    const auto [file, backup] = ProgressInBothFiles();
    enum class Before { Nothing, AFailedWrite };
    enum class End { Killed, KilledAfterAWrite, Closed };
    const std::tuple<Before, End> cases[]{{Before::Nothing, End::Killed},
                                          {Before::Nothing, End::KilledAfterAWrite},
                                          {Before::Nothing, End::Closed},
                                          {Before::AFailedWrite, End::Killed}};
    for (const auto& [before, end] : cases) {
        const std::string row =
            fmt::format("{} failed before the wipe, then {}", before == Before::Nothing ? "nothing" : "a write",
                        end == End::Closed              ? "closed"
                        : end == End::KilledAfterAWrite ? "killed after a write"
                                                        : "killed");
        std::ofstream(File("preferences.json")) << file;
        std::ofstream(File("preferences.json.bak")) << backup;
        if (const pid_t game = fork(); game == 0) {
            Restart();
            const Log::Capture log;
            // Not even an empty file finds room.
            const FullDisk full(0);
            // A write that has already failed is still waiting to be repeated when the wipe comes,
            // and must not bring the old values back.
            if (before == Before::AFailedWrite) {
                Preferences::SetInt("gold", 3);
                Preferences::Save();
                if (!Eventually(Preferences::IsFailing))
                    _exit(3);
            }
            Preferences::DeleteAll();
            if (end == End::KilledAfterAWrite) {
                Preferences::SetString("language", "ru");
                Preferences::Save();
                // Gives the background write time to be tried, and to fail, before the process
                // ends.
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            // The failure must be reported, but without the warning that the wipe may not stand,
            // because it does. Taken before the engine is stopped, as IsFailing asks the running
            // one.
            const bool told = Preferences::IsFailing() && log.Count("may not stand") == 0;
            if (end == End::Closed)
                m_Runtime.reset();
            // Code 4 means wrong reporting, 3 above that the failure was never noticed. Whether
            // the wipe stood is for the parent to find out from the files.
            _exit(told ? 0 : 4);
        } else {
            int status = 0;
            waitpid(game, &status, 0);
            EXPECT_EQ(status, 0) << row;
        }
        ExpectWiped(row);
    }
}

TEST_F(Storage, ABackupThatCannotBeKeptIsReportedAndTriedAgain) {
    SaveGold(1);
    // Nothing can be linked or copied to the name through which the backup is replaced.
    fs::create_directories(File("preferences.json.bak.tmp") / "in the way");
    const Log::Capture log;
    // Both flushes succeed, because the file itself is written even though no backup can be kept.
    for (const int gold : {2, 3}) {
        Preferences::SetInt("gold", gold);
        EXPECT_TRUE(Preferences::Flush());
    }
    EXPECT_TRUE(Preferences::IsFailing());
    EXPECT_TRUE(Preferences::BackupFailure());
    EXPECT_FALSE(Preferences::WriteFailure());
    EXPECT_EQ(log.Count("cannot be kept as preferences.json.bak"), 1);
    EXPECT_THAT(ReadFile(File("preferences.json")).value_or(""), HasSubstr("\"gold\": 3"));
    // Gold 2 was in the file when 3 was written and would normally have become the backup.
    EXPECT_THAT(ReadFile(File("preferences.json.bak")).value_or(""), Not(HasSubstr("\"gold\": 2")));

    fs::remove_all(File("preferences.json.bak.tmp"));
    // Once the way is clear the backup is made without another change, from the file as it stands,
    // hence with gold 3.
    EXPECT_TRUE(Eventually([] { return !Preferences::IsFailing(); }));
    EXPECT_EQ(log.Count("is kept as preferences.json.bak again"), 1);
    EXPECT_THAT(ReadFile(File("preferences.json.bak")).value_or(""), HasSubstr("\"gold\": 3"));
}

TEST_F(Storage, UnusableDataDirectoryIsRefusedWithAdvice) {
    m_Runtime.reset();
    const fs::path taken = m_Options.dataDirectory;
    // Tells the parent when the child holds the directory. No byte is sent: the read returns 0 as
    // soon as both processes have closed the writing end.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t first = fork();
    if (first == 0) {
        const DataDirectory held(taken);
        // Closed only after the directory is taken, so the parent cannot go ahead too early. The
        // pause then keeps it taken until the kill.
        close(ready[1]);
        pause();
    }
    // Without this the parent's own copy would keep the pipe open, and the read below would wait
    // for ever.
    close(ready[1]);
    char nothing;
    EXPECT_EQ(read(ready[0], &nothing, 1), 0);
    EXPECT_THAT(FailureOf([&] { Restart(); }), HasSubstr("Another copy"));
    kill(first, SIGKILL);
    // Waits until the child is gone, and its hold on the directory with it.
    waitpid(first, nullptr, 0);

    // "lock" is a file in the data directory, so no folder can be made below it.
    m_Options.dataDirectory = taken / "lock" / "below a file";
    EXPECT_THAT(FailureOf([&] { Restart(); }), HasSubstr("--data-dir"));
}

TEST_F(Storage, SettingsAreOverriddenKeyByKey) {
    WriteContent("settings.json", R"({"net": {"host": "", "port": 10}})");
    WriteSettings(R"({"net": {"port": 11}})");
    Restart();
    // The second file names only the port, so 11 replaces 10 while the host still comes from the
    // content.
    EXPECT_EQ(Settings::Get<int>("net.port"), 11);
    EXPECT_EQ(Settings::Get<std::string>("net.host"), "");
    // A misspelt key, a text in place of a number, and JSON that breaks off. None may be passed
    // over in silence, and the message must name the file to correct.
    for (const char* wrong : {R"({"net": {"prot": 11}})", R"({"net": {"port": "11"}})", "{"}) {
        WriteSettings(wrong);
        EXPECT_THAT(FailureOf([&] { Restart(); }), HasSubstr(m_Options.settingsFile.string())) << wrong;
    }
}

TEST_F(Storage, OddSettingsFileIsAnErrorThatNamesIt) {
    WriteContent("settings.json", R"({"net": {"hosts": []}})");
    const fs::path pipe = m_Folder.Path() / "pipe.json";
    mkfifo(pipe.c_str(), 0644);
    // Every bracket is closed, so the JSON is well formed and its depth alone is the reason to
    // refuse it.
    WriteSettings(R"({"net": {"hosts": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}}");
    const std::pair<fs::path, const char*> cases[] = {
        {pipe, "named pipe"}, {"/dev/zero", "device"}, {m_Options.settingsFile, "nested more than"}};
    for (const auto& [file, says] : cases) {
        m_Options.settingsFile = file;
        EXPECT_THAT(FailureOf([&] { Restart(); }), AllOf(HasSubstr(file.string() + ": "), HasSubstr(says)));
    }
}

/// Two values that belong together, large enough for a write to take a while.
void SetPair(int number) {
    Preferences::SetInt("number", number);
    // The letter follows from the number, 27 giving 'b', so a text left over from a neighbouring
    // write does not match the number beside it.
    Preferences::SetString("text", std::string(200'000, static_cast<char>('a' + number % 26)));
}

TEST(KilledWriter, AlwaysLeavesAWholeFile) {
    const TemporaryDirectory folder;
    {
        // Destroyed at the end of the block, which writes pair 0 and lets go of the folder before
        // the first child needs it.
        const Preferences first(folder.Path());
        SetPair(0);
    }
    // A fixed seed, so the delays are the same in each run; where the kills land still depends on
    // the machine.
    RandomStream random(1);
    int reached = 0;
    // Runs 60 rounds, and up to 1000 if no write has got through by then. The longest delay grows
    // by 1 ms a round, from 40 ms, so a slow machine gets there too.
    for (int round = 0; round < 60 || (reached == 0 && round < 1000); ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            Preferences preferences(folder.Path());
            // Starts above the last number found and never stops by itself, so a smaller number in
            // the file would mean that older content had come back.
            for (int number = reached + 1;; ++number) {
                SetPair(number);
                preferences.EndFrame();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 40'000 + 1000 * round)));
        kill(writer, SIGKILL);
        // The folder can be opened again only when the writer is really gone.
        waitpid(writer, nullptr, 0);

        const Preferences found(folder.Path());
        const int number = Preferences::GetInt("number", -1);
        ASSERT_FALSE(Preferences::WasDamaged());
        // Equal is allowed: the kill may come before the first write of the round is complete.
        ASSERT_GE(number, reached);
        // Compared as a plain truth, so that a failure does not print two texts of 200,000
        // characters.
        ASSERT_TRUE(Preferences::GetString("text") == std::string(200'000, static_cast<char>('a' + number % 26)));
        reached = number;
    }
    // If no write ever got through, the rounds above would have proved nothing.
    EXPECT_GT(reached, 0);
}

TEST(LogFile, StaysBounded) {
    const TemporaryDirectory folder;
    const fs::path path = folder.Path() / "test.log";
    {
        const Log::File file(path, 1000);
        // Even without any prefix, 500 such lines take over 4000 bytes, so the limit of 1000
        // forces older ones out.
        for (int line = 0; line < 500; ++line)
            Log::Message("line {}", line);
        EXPECT_THAT(ReadFile(path).value_or(""), HasSubstr("line 499")) << "a line waits for the file to close";
    }
    // The bound holds after closing as well, and it is the newest line that is kept.
    EXPECT_LE(fs::file_size(path), 1000u);
    EXPECT_THAT(ReadFile(path).value_or(""), HasSubstr("line 499"));
}

} // namespace
