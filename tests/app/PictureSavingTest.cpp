// F12: the picture of the front window saved in the user's pictures folder, as a user (and a script) does it.

#include "shell/PictureSaving.h"
#include "platform/Png.h"
#include "platform/UserFolders.h"
#include "platform/present/HeadlessPresenter.h"
#include "platform/window/Window.h"
#include "platform/window/WindowSystem.h"
#include "support/ChildProcess.h"
#include "support/FileText.h"
#include "support/GoldenPicture.h"
#include "support/ScriptSteps.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>

namespace {

namespace fs = std::filesystem;
using test_support::shell_quoted;

// Directory order is unspecified, so the paths are sorted and tests can index them. With the error
// code a folder that does not exist gives an empty list instead of an exception, and the size
// check in the test then reports it.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Each test runs the real program as a child process in a fresh home folder, so the pictures it
// finds there are its own and the user's folders are neither read nor written.
class PictureSaving : public ::testing::Test {
  protected:
    // The program on `script` with a home folder of the test's own and no pictures folder named elsewhere.
    test_support::ProcessRun Run(const std::string& script, const std::string& arguments = "") {
        // The program is started from the home folder, so relative names in a script, such as
        // "shot frequency.png", land there too.
        test_support::write_file(m_home / "script.txt", script);
        return test_support::run_shell(
            "cd " + shell_quoted(m_home.path()) +
            " && env -u XDG_PICTURES_DIR -u XDG_CONFIG_HOME HOME=" + shell_quoted(m_home.path()) + " " +
            shell_quoted(PELK_ANALYZER) + " --headless --script script.txt --data " +
            shell_quoted(m_home / "none" / "draws.csv") + " " + arguments + " 2>&1");
    }

    const test_support::TempFolder m_home{"pelk-pictures"};
};

TEST_F(PictureSaving, F12SavesTheFrontWindowAsItsShotInTheMadePicturesFolder) {
    // The shot is taken before F12, while the window is still as F12 will find it. The first state
    // shows the box telling of the saving, the second that its OK brings the window back.
    test_support::ProcessRun run = Run(Button(id_Frequency) + "shot frequency.png\n" + Key("F12") +
                                       "state\n" + Button(platform::ButtonOk) + "state\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("\"dialog\":\"Save Picture\""), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\"front\":\"Frequency Analyzer\",\"dialog\":null"), std::string::npos)
        << run.output;

    const std::vector<fs::path> saved = FilesIn(m_home / "Pictures");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(std::regex_match(saved[0].filename().string(),
                                 std::regex(R"(pelk-frequency-20[0-9]{6}-[0-9]{6}\.png)")))
        << saved[0];
    // Both files come from the same run, so the shot serves as the golden here and no committed
    // picture is needed.
    EXPECT_EQ(test_support::compare_with_golden(saved[0], m_home / "frequency.png"), "");
}

// The caption of every window of a simulated run says so, and so does the name of each picture saved.
TEST_F(PictureSaving, APictureOfASimulatedRunNamesItsSeed) {
    // The first picture is of the window, the second of its help dialog. Of the last two OKs one
    // answers the box about the saving and the other closes the help.
    test_support::ProcessRun run =
        Run(Button(id_Frequency) + "state\n" + Key("F12") + Button(platform::ButtonOk) +
                Menu(cm_HelpFrequency) + Key("F12") + Button(platform::ButtonOk) + Button(platform::ButtonOk),
            "--simulate 7");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("\"front\":\"Frequency Analyzer - simulated draws, seed 7\""),
              std::string::npos)
        << run.output;
    const std::vector<fs::path> saved = FilesIn(m_home / "Pictures");
    // The files come sorted by name, not by time: "pelk-frequency-a..." goes before
    // "pelk-frequency-s...", so the help's picture is first although it was saved second.
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_TRUE(saved[0].filename().string().starts_with("pelk-frequency-analyses-help-simulated-7-"))
        << saved[0];
    EXPECT_TRUE(std::regex_match(saved[1].filename().string(),
                                 std::regex(R"(pelk-frequency-simulated-7-20[0-9]{6}-[0-9]{6}\.png)")))
        << saved[1];
}

TEST_F(PictureSaving, APictureOfADialogIsNamedAfterItsCaption) {
    test_support::ProcessRun run = Run(Menu(cm_About) + Key("F12") + Button(platform::ButtonOk));
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<fs::path> saved = FilesIn(m_home / "Pictures");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(saved[0].filename().string().starts_with("pelk-about-")) << saved[0];
}

TEST_F(PictureSaving, ThePicturesFolderIsTheOneTheUserDirsFileNames) {
    // Run sets HOME and clears XDG_CONFIG_HOME, so the settings are looked for in .config under
    // the test's home. It clears XDG_PICTURES_DIR as well, which leaves this file as the only
    // place that names a folder.
    test_support::write_file(m_home / ".config" / "user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    test_support::ProcessRun run = Run(Key("F12") + Button(platform::ButtonOk));
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_EQ(FilesIn(m_home / "Bilder").size(), 1u);
    EXPECT_TRUE(FilesIn(m_home / "Bilder")[0].filename().string().starts_with("pelk-main-"));
    // The default folder must not be made on the side when another one is named.
    EXPECT_FALSE(fs::exists(m_home / "Pictures"));
}

TEST_F(PictureSaving, AFolderThatCannotBeMadeIsReportedAndNothingIsSaved) {
    // A plain file at the folder's name makes creating the folder fail for any user, which taking
    // away permissions would not do for root. The run must still end with status 0.
    test_support::write_file(m_home / "Pictures", "a file where the folder would be");
    test_support::ProcessRun run =
        Run(Key("F12") + "shot box.png\n" + "state\n" + Button(platform::ButtonOk));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("\"dialog\":\"Save Picture\""), std::string::npos) << run.output;
    EXPECT_EQ(test_support::read_file(m_home / "Pictures"), "a file where the folder would be");
}

// The saving itself, on a window of a headless window system: what the user is told, a second picture in
// the same second kept beside the first, and nothing at the picture's name written over or through.
TEST(SaveWindowPicture, SaysWhereOrWhyAndNeverReplacesAPicture) {
    // No child process here: the window system lives in the test, which can then pass its own
    // folder and time to SaveWindowPicture.
    platform::HeadlessPresenter presenter;
    platform::WindowSystem system(presenter);
    platform::Window& window =
        system.show(std::make_unique<platform::Window>(system, nullptr, std::string("Some window")));
    test_support::TempFolder folder("pelk-pictures");
    const std::time_t now = 1798372800; // 2026-12-27, some hour of it in any time zone

    // Neither "made" nor "here" exists yet, so the saving has to create both levels. The second
    // call has the same window name and time and so arrives at the same file name, which is why it
    // must add "-2".
    const SavedPicture first = SaveWindowPicture(system, window, folder / "made" / "here", "main", now);
    ASSERT_TRUE(first) << first.error().reason;
    const SavedPicture second = SaveWindowPicture(system, window, folder / "made" / "here", "main", now);
    ASSERT_TRUE(second) << second.error().reason;
    EXPECT_EQ(second->parent_path(), first->parent_path());
    EXPECT_EQ(second->stem().string(), first->stem().string() + "-2");
    // The time is noon UTC. The name is in local time, so at 14 hours ahead it is already 02:00 on
    // the 28th; the pattern therefore takes the neighbouring days and leaves the hour open.
    EXPECT_TRUE(std::regex_match(first->filename().string(),
                                 std::regex(R"(pelk-main-202612(26|27|28)-[0-9]{6}\.png)")))
        << *first;
    EXPECT_EQ(SavedPictureText(first), "The picture of the window is saved in " +
                                           (folder / "made" / "here").string() + " as " +
                                           first->filename().string() + ".");

    // SavedPicture holds either the path or an error with its reason, and SavedPictureText words
    // both outcomes for the user.
    test_support::write_file(folder / "blocked", "a file where the folder would be");
    const SavedPicture refused = SaveWindowPicture(system, window, folder / "blocked", "main", now);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().reason.find("cannot make the folder"), std::string::npos)
        << refused.error().reason;
    EXPECT_TRUE(SavedPictureText(refused).starts_with("The picture was not saved: "))
        << SavedPictureText(refused);
    EXPECT_EQ(test_support::read_file(folder / "blocked"), "a file where the folder would be");

    // The picture's name is known ahead (the window and the time): a symbolic link planted at it is never
    // followed, nor a file there written over; the picture takes the next free name.
    const fs::path planted = folder / "pictures" / first->filename();
    fs::create_directories(planted.parent_path());
    // The link's target does not exist. A check that follows links would call the name free, and
    // writing there would create "victim"; the two checks at the end show that neither happened
    // and that the link is still a link.
    fs::create_symlink(folder / "victim", planted);
    const SavedPicture beside = SaveWindowPicture(system, window, folder / "pictures", "main", now);
    ASSERT_TRUE(beside) << beside.error().reason;
    EXPECT_EQ(beside->stem().string(), planted.stem().string() + "-2");
    EXPECT_FALSE(fs::exists(folder / "victim"));
    EXPECT_TRUE(fs::is_symlink(planted));
}

TEST(UserFolders, TheUserDirsFileNamesThePicturesFolder) {
    struct Case {
        const char* text;
        // Empty when the text has no usable entry for the key.
        std::optional<fs::path> folder;
    };
    // With the home /home/u, "$HOME/Bilder" becomes /home/u/Bilder. Comment lines, other keys,
    // spaces around the key and the equals sign and a carriage return at the end do no harm. A
    // relative path, a value without quotes and a key that merely begins like the wanted one give
    // nothing.
    const Case cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/u/Bilder"},
        {"# a comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_PICTURES_DIR = \"/srv/pictures\"\r\n",
         "/srv/pictures"},
        {"XDG_PICTURES_DIR=\"$HOME\"\n", "/home/u"},
        {"XDG_PICTURES_DIR=\"relative/pictures\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=$HOME/Unquoted\n", std::nullopt},
        {"XDG_PICTURES_DIRS=\"$HOME/Other\"\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::user_dirs_entry(c.text, "XDG_PICTURES_DIR", "/home/u"), c.folder) << c.text;
}

} // namespace
