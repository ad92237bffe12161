#include "engine/platform/Browser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

/// A folder that stands in for the PATH, with or without a browser opener that writes down what it was given.
class Browser : public testing::Test {
protected:
    void SetUp() override {
        m_Folder = fs::temp_directory_path() / fmt::format("browser-{}", getpid());
        fs::create_directories(m_Folder);
        m_SavedPath = std::getenv("PATH");
        setenv("PATH", m_Folder.c_str(), 1);
    }

    void TearDown() override {
        setenv("PATH", m_SavedPath.c_str(), 1);
        fs::remove_all(m_Folder);
    }

    void InstallOpener() const {
        const fs::path opener = m_Folder / "xdg-open";
        std::ofstream(opener) << "#!/bin/sh\nprintf %s \"$1\" > \"${0%/*}/opened\"\n";
        fs::permissions(opener, fs::perms::owner_all);
    }

    /// What the opener was handed, once it has run.
    std::string Opened() const {
        const fs::path opened = m_Folder / "opened";
        for (int tries = 0; tries < 200 && !(fs::exists(opened) && fs::file_size(opened) > 0); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream file(opened);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    fs::path m_Folder;
    std::string m_SavedPath;
};

TEST_F(Browser, AnAddressIsNotTakenWhereThereIsNoOpener) {
    EXPECT_FALSE(Engine::OpenInBrowser("https://example.org/"));
}

TEST_F(Browser, AnOpenerIsHandedTheAddressAsOneArgument) {
    InstallOpener();
    const std::string address = "https://example.org/a page?x=1&y=$(true)";
    EXPECT_TRUE(Engine::OpenInBrowser(address));
    EXPECT_EQ(Opened(), address);
}

} // namespace
