/// The game keeps its managers, tables and profile in static members that live as long as the process, and its start
/// runs once in a process, as on the phone. So each of its tests needs a process of its own, as CTest gives it. This
/// main() gives the same when the program is run by hand: it forks a child for each test, before any test has run,
/// so that every child starts from the state of a fresh process, and then adds up their verdicts.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

/// A filter that names one test runs it here, as CTest's do, and so do the runs that gtest starts for itself.
bool RunsHere(int argc, char** argv) {
    const std::string& filter = GTEST_FLAG_GET(filter);
    if (GTEST_FLAG_GET(list_tests) || !GTEST_FLAG_GET(internal_run_death_test).empty())
        return true;
    if (filter.find_first_of("*?:-") == std::string::npos)
        return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_internal_run_death_test") == 0)
            return true;
    return false;
}

/// The full names of the tests that the filter selects, from the program's own list.
std::vector<std::string> SelectedTests(const char* program) {
    const std::string command = std::string("'") + program +
                                "' --gtest_list_tests '--gtest_filter=" + GTEST_FLAG_GET(filter) + "'" +
                                (GTEST_FLAG_GET(also_run_disabled_tests) ? " --gtest_also_run_disabled_tests" : "");
    std::vector<std::string> tests;
    FILE* list = popen(command.c_str(), "r");
    if (!list)
        return tests;
    std::string suite;
    char line[4096];
    while (std::fgets(line, sizeof line, list)) {
        std::string text(line);
        text = text.substr(0, text.find_first_of(" #\n", text.starts_with("  ") ? 2 : 0));
        if (!std::string_view(line).starts_with("  "))
            suite = text;
        else if (!text.empty())
            tests.push_back(suite + text.substr(2));
    }
    pclose(list);
    return tests;
}

/// Runs one test in a child, and says whether it passed.
bool RunAlone(const std::string& test) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        GTEST_FLAG_SET(filter, test);
        std::_Exit(RUN_ALL_TESTS());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return false;
    if (WIFSIGNALED(status))
        std::printf("[  CRASHED ] %s, by signal %d\n", test.c_str(), WTERMSIG(status));
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (RunsHere(argc, argv))
        return RUN_ALL_TESTS();

    const std::vector<std::string> tests = SelectedTests(argv[0]);
    std::vector<std::string> failed;
    for (const std::string& test : tests)
        if (!RunAlone(test))
            failed.push_back(test);

    std::printf("[==========] %zu tests ran, each in a process of its own.\n", tests.size());
    std::printf("[  PASSED  ] %zu tests.\n", tests.size() - failed.size());
    if (!failed.empty()) {
        std::printf("[  FAILED  ] %zu tests, listed below:\n", failed.size());
        for (const std::string& test : failed)
            std::printf("[  FAILED  ] %s\n", test.c_str());
    }
    std::printf("%zu passed, %zu failed\n", tests.size() - failed.size(), failed.size());
    return tests.empty() || !failed.empty() ? 1 : 0;
}
