// Where the history file and the pictures go when the environment names no home folder: the password
// database's home folder of the user, else nowhere (exit status 2, or a picture not saved), and never a
// folder relative to the current one. The program runs in a folder of its own, as a user the test picks.

#include "support/ChildProcess.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using test_support::ProcessRun;
using test_support::shell_quoted;

// A user id that the password database has no entry for.
constexpr unsigned UnknownUser = 54321;

class HomeFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        if (geteuid() != 0 || !test_support::have("setpriv"))
            GTEST_SKIP() << "runs the program as other users, which only root may";
        ASSERT_EQ(chmod(m_folder.path().c_str(), 0777), 0);
        fs::create_directories(m_cwd);
        ASSERT_EQ(chmod(m_cwd.c_str(), 0777), 0);
        test_support::write_file(
            m_folder / "import.csv",
            test_support::read_file(fs::path(PELK_SOURCE_DIR) / "src/data/builtin-draws.csv"));
        ASSERT_EQ(chmod((m_folder / "import.csv").c_str(), 0644), 0);
    }

    // The program as that user, in the folder of its own, with `environment` (e.g. "-u HOME") given to env.
    ProcessRun Run(unsigned user, const std::string& environment, const std::string& arguments) const {
        return test_support::run_shell(
            "cd " + shell_quoted(m_cwd.string()) + " && setpriv --reuid=" + std::to_string(user) +
            " --regid=" + std::to_string(user) +
            " --clear-groups env -u XDG_DATA_HOME -u XDG_PICTURES_DIR -u XDG_CONFIG_HOME " + environment +
            " " + shell_quoted(PELK_ANALYZER) + " " + arguments + " 2>&1");
    }

    const test_support::TempFolder m_folder{"pelk-home"};
    const fs::path m_cwd = m_folder / "current";
};

TEST_F(HomeFolder, WithoutHomeTheHistoryIsInThePasswordDatabasesHomeFolder) {
    const passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const std::string import = "--import " + shell_quoted((m_folder / "import.csv").string());
    // nobody's home folder, /nonexistent on Debian, is not there to be written.
    const std::string history = (fs::path(nobody->pw_dir) / ".local/share/pelk-analyzer").string();
    for (const char* environment : {"-u HOME", "HOME=relative/home", "HOME= XDG_DATA_HOME=relative/data"}) {
        SCOPED_TRACE(environment);
        ProcessRun run = Run(nobody->pw_uid, environment, import);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.output.find(history), std::string::npos) << run.output;
        EXPECT_TRUE(fs::is_empty(m_cwd)) << "the run wrote in the current folder";
    }
}

TEST_F(HomeFolder, WithNoHomeFolderAtAllNothingIsWrittenAndTheRunSaysWhy) {
    const std::string import = "--import " + shell_quoted((m_folder / "import.csv").string());
    for (const std::string& arguments :
         {import, std::string("--stats"), std::string("--headless --script -")}) {
        SCOPED_TRACE(arguments);
        ProcessRun run = Run(UnknownUser, "-u HOME", arguments + " </dev/null");
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.output.find("pelk-analyzer: no home folder: HOME is not set"), std::string::npos)
            << run.output;
        EXPECT_TRUE(fs::is_empty(m_cwd)) << "the run wrote in the current folder";
    }
    // With a history file named, a run needs no home folder, but F12 has no pictures folder.
    test_support::write_file(m_folder / "f12.txt", "key F12\nstate\n");
    ProcessRun pictured = Run(UnknownUser, "-u HOME",
                              "--data " + shell_quoted((m_folder / "none.csv").string()) +
                                  " --headless --script - <" + shell_quoted((m_folder / "f12.txt").string()));
    EXPECT_EQ(pictured.status, 0) << pictured.output;
    EXPECT_NE(pictured.output.find("\"dialog\":\"Save Picture\""), std::string::npos) << pictured.output;
    EXPECT_TRUE(fs::is_empty(m_cwd)) << "the picture went into the current folder";
}

} // namespace
