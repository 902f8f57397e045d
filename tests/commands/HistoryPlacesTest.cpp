// What --import and --export do to the places they write, run as a user would run them: what an import
// changes and keeps of the history before it, where an export writes (a file, a link, a FIFO, a device,
// standard output) and what it refuses, and a history file in whose place there is no plain file.

#include "support/ChildProcess.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using test_support::ProcessRun;
using test_support::read_file;
using test_support::shell_quoted;
using test_support::write_file;

// The program with these arguments, given up on after half a minute; its standard output and error
// together.
ProcessRun RunAnalyzer(const std::string& arguments) {
    return test_support::run_shell("timeout 30 " + shell_quoted(PELK_ANALYZER) + " " + arguments + " 2>&1");
}

std::string BuiltInText() {
    return read_file(fs::path(PELK_SOURCE_DIR) / "src/data/builtin-draws.csv");
}

class HistoryPlaces : public ::testing::Test {
  protected:
    std::string Data() const { return "--data " + shell_quoted(m_data.string()); }
    // A file of that text to import.
    std::string Import(const std::string& name, const std::string& text) {
        write_file(m_folder / name, text);
        return Data() + " --import " + shell_quoted((m_folder / name).string());
    }
    std::string Export(const fs::path& place) const {
        return Data() + " --export " + shell_quoted(place.string());
    }

    const test_support::TempFolder m_folder{"pelk-places"};
    const fs::path m_data = m_folder / "data" / "draws.csv";
    const fs::path m_backup = m_folder / "data" / "draws.csv.bak";
};

// Each import says what it changes of the history before and where that history is kept; one that changes
// nothing writes nothing. The way back is to import the backup.
TEST_F(HistoryPlaces, AnImportSaysWhatItChangesAndKeepsThePreviousHistory) {
    const std::string builtIn = BuiltInText();
    const std::string longer = builtIn + "1997-02-27,3,9,14,22,30\n";
    std::string corrected = builtIn;
    const std::string line = "1991-04-01,13,18,26,28,33\n";
    ASSERT_NE(corrected.find(line), std::string::npos);
    corrected.replace(corrected.find(line), line.size(), "1991-04-01,1,2,3,4,5\n");
    ASSERT_NE(corrected, builtIn);
    const std::string data = m_data.string(), backup = m_backup.string();
    const struct {
        const char* name;
        std::string text; // the file imported
        std::string said;
        std::string kept; // the backup after it; empty for none
    } steps[] = {
        {"the first import", longer,
         "imported 619 draws into " + data +
             ", was the built-in history of 618: the draw of 1997-02-27 is new\n",
         ""},
        {"a draw taken away", builtIn,
         "imported 618 draws into " + data +
             ", was 619: the draw of 1997-02-27 is not in the new file; the previous history is kept in " +
             backup + "\n",
         longer},
        {"the same draws again", builtIn, data + " holds these 618 draws already: nothing was changed\n",
         longer},
        {"a draw corrected", corrected,
         "imported 618 draws into " + data +
             ", as many as before: the draw of 1991-04-01 is changed; the previous "
             "history is kept in " +
             backup + "\n",
         builtIn},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        ProcessRun run = RunAnalyzer(Import("import.csv", step.text));
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.output, step.said);
        // Compared as a whole, so that a failure does not print two histories.
        EXPECT_TRUE(read_file(m_data) == step.text);
        EXPECT_EQ(fs::exists(m_backup), !step.kept.empty());
        EXPECT_TRUE(read_file(m_backup) == step.kept);
    }
    // The way back: the backup imported, which keeps the history it replaces in turn.
    ProcessRun back = RunAnalyzer(Data() + " --import " + shell_quoted(backup));
    EXPECT_EQ(back.status, 0) << back.output;
    EXPECT_TRUE(read_file(m_data) == builtIn);
    EXPECT_TRUE(read_file(m_backup) == corrected);

    // A faulty file that an import replaces is kept as it was.
    write_file(m_data, "date,n1,n2,n3,n4,n5\n1991-03-28,2,3\n");
    ProcessRun run = RunAnalyzer(Import("import.csv", builtIn));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output,
              "imported 618 draws into " + data + ", in place of a faulty file (" + data +
                  ":2: expected a date and 5 numbers, found 3 fields); the previous file is kept in " +
                  backup + "\n");
    EXPECT_EQ(read_file(m_backup), "date,n1,n2,n3,n4,n5\n1991-03-28,2,3\n");
}

// The first import of the built-in draws themselves replaces no file and changes no draw, and says so.
TEST_F(HistoryPlaces, AnImportOfTheBuiltInDrawsSaysTheyAreTheSame) {
    ProcessRun run = RunAnalyzer(Import("import.csv", BuiltInText()));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "imported 618 draws into " + m_data.string() +
                              ", was the built-in history of 618: the same draws\n");
    EXPECT_FALSE(fs::exists(m_backup));
}

// A Unix socket at `path`, left in place when its maker has gone.
void MakeSocket(const fs::path& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(fd);
}

// An export writes where cp would write its copy, but safely: a plain file (or the file a link points to) is
// replaced, keeping its mode; a FIFO, a device or standard output is written into and stays what it is; a
// folder or a socket is refused. Only a file gets a line that says what it holds.
TEST_F(HistoryPlaces, AnExportWritesWhereCpWouldWriteItsCopy) {
    const std::string builtIn = BuiltInText();
    const std::string said =
        "exported 618 draws of the built-in history (reconstructed, not the real results) to ";

    const fs::path file = m_folder / "out.csv";
    write_file(file, "old");
    ASSERT_EQ(chmod(file.c_str(), 0640), 0);
    ProcessRun run = RunAnalyzer(Export(file));
    EXPECT_EQ(run.output, said + file.string() + "\n");
    EXPECT_TRUE(read_file(file) == builtIn);
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    const fs::path link = m_folder / "link.csv";
    const fs::path target = m_folder / "elsewhere" / "target.csv";
    write_file(target, "old");
    fs::create_symlink(target, link);
    run = RunAnalyzer(Export(link));
    EXPECT_EQ(run.output, said + link.string() + "\n");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(read_file(target) == builtIn);

    const fs::path fifo = m_folder / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string fromFifo;
    std::thread reader([&] { fromFifo = read_file(fifo); });
    run = RunAnalyzer(Export(fifo));
    reader.join();
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "");
    EXPECT_TRUE(fromFifo == builtIn);
    EXPECT_TRUE(fs::is_fifo(fifo));

    for (const char* output : {"-", "/dev/stdout"}) {
        run = RunAnalyzer(Data() + " --export " + output);
        EXPECT_EQ(run.status, 0) << output;
        EXPECT_TRUE(run.output == builtIn) << output;
    }

    // As root, a rename over a device would replace the device by a file.
    const fs::path device = m_folder / "null";
    if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        run = RunAnalyzer(Export(device));
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output, "");
        EXPECT_TRUE(fs::is_character_file(device));
    }

    const fs::path folder = m_folder / "folder";
    fs::create_directories(folder);
    const fs::path socket = m_folder / "socket";
    MakeSocket(socket);
    for (const auto& [place, kind] : {std::pair{folder, "a folder"}, std::pair{socket, "a socket"}}) {
        run = RunAnalyzer(Export(place));
        EXPECT_EQ(run.status, 2) << place;
        EXPECT_EQ(run.output, "pelk-analyzer: " + place.string() + " is " + kind + ", not a file to write\n");
    }
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_TRUE(fs::is_socket(socket));
}

// A history file whose place holds a FIFO, a device or a folder is refused at once: no report waits on a
// FIFO nobody writes, and no import renames a file over any of them.
TEST_F(HistoryPlaces, AHistoryFileThatIsNoPlainFileIsRefusedAtOnce) {
    fs::create_directories(m_data.parent_path());
    const fs::path device = m_folder / "data" / "device.csv";
    const bool haveDevice = mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    const fs::path fifo = m_folder / "data" / "fifo.csv";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path folder = m_folder / "data" / "folder.csv";
    fs::create_directories(folder);
    write_file(m_folder / "import.csv", BuiltInText());
    const std::string import = " --import " + shell_quoted((m_folder / "import.csv").string());
    std::vector<std::pair<fs::path, std::string>> places = {{fifo, "a FIFO"}, {folder, "a folder"}};
    if (haveDevice)
        places.push_back({device, "a device"});
    for (const auto& [place, kind] : places) {
        SCOPED_TRACE(place);
        const std::string data = "--data " + shell_quoted(place.string());
        ProcessRun stats = RunAnalyzer(data + " --stats");
        EXPECT_EQ(stats.status, 2);
        EXPECT_NE(stats.output.find(place.string() + ": is " + kind + ", not a history file"),
                  std::string::npos)
            << stats.output;
        ProcessRun imported = RunAnalyzer(data + import);
        EXPECT_EQ(imported.status, 2);
        EXPECT_NE(imported.output.find(place.string() + " is " + kind + ", not a file to replace"),
                  std::string::npos)
            << imported.output;
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_empty(folder));
    if (haveDevice) {
        EXPECT_TRUE(fs::is_character_file(device));
    }
}

} // namespace
