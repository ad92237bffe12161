#include "engine/platform/Browser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>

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

    /// An opener that ends as xdg-open does, with 0 when a browser took the page and 3 when it found none.
    void InstallOpener(int exitCode) const {
        const fs::path opener = m_Folder / "xdg-open";
        std::ofstream(opener) << fmt::format("#!/bin/sh\nprintf %s \"$1\" > \"${{0%/*}}/opened\"\nexit {}\n", exitCode);
        fs::permissions(opener, fs::perms::owner_all);
    }

    /// What the opener was handed.
    std::string Opened() const {
        std::ifstream file(m_Folder / "opened");
        return {std::istreambuf_iterator<char>(file), {}};
    }

    fs::path m_Folder;
    std::string m_SavedPath;
};

TEST_F(Browser, AnAddressIsNotTakenWhereThereIsNoOpener) {
    EXPECT_FALSE(Engine::OpenInBrowser("https://example.org/"));
}

TEST_F(Browser, AnOpenerIsHandedTheAddressAsOneArgumentAndSaysWhetherABrowserTookIt) {
    const std::string address = "https://example.org/a page?x=1&y=$(true)";
    for (auto [exitCode, taken] : {std::pair{0, true}, {3, false}}) {
        InstallOpener(exitCode);
        EXPECT_EQ(Engine::OpenInBrowser(address), taken) << exitCode;
        EXPECT_EQ(Opened(), address);
    }
}

} // namespace
