// The data commands, run as a user would run them: the real program in a child process.

#include "data/HistoryFile.h"
#include "data/HistoryLock.h"
#include "support/ChildProcess.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using test_support::ProcessRun;
using test_support::read_file;
using test_support::write_file;

// The program with these arguments; what it writes on standard output and standard error together.
ProcessRun RunAnalyzer(const std::string& arguments) {
    // Only the program's path is quoted. The arguments reach the shell as they are, which lets a
    // test add a redirection such as "< file", but a path put in them must hold no spaces or other
    // characters special to the shell.
    return test_support::run_shell(test_support::shell_quoted(PELK_ANALYZER) + " " + arguments + " 2>&1");
}

// The expected history is read from the source tree when a test runs, so a change to the built-in
// draws needs no second copy here; the counts of 618 in the tests would still have to follow.
std::string BuiltInText() {
    return read_file(std::filesystem::path(PELK_SOURCE_DIR) / "src/data/builtin-draws.csv");
}

// GoogleTest makes a new object of this class for each test, so a history file left by one test is
// not seen by the next. The fixture writes no history file: a test that needs one puts it at
// m_data first.
class DataCommands : public ::testing::Test {
  protected:
    // Names the test's own history file, so that the run leaves the one in the user's home folder
    // alone.
    std::string Data() const { return "--data " + m_data.string(); }

    // Must stay declared before m_data, which is built from it: members are initialised in the
    // order of their declaration.
    const test_support::TempFolder m_folder{"pelk-cli"};
    const std::filesystem::path m_data = m_folder / "data" / "draws.csv";
};

TEST_F(DataCommands, ExportWritesTheBuiltInHistory) {
    std::filesystem::path out = m_folder / "out.csv";
    ProcessRun run = RunAnalyzer(Data() + " --export " + out.string());
    EXPECT_EQ(run.status, 0) << run.output;
    // No file exists at m_data, so the history exported is the built-in one, byte for byte as in
    // the source tree.
    EXPECT_EQ(read_file(out), BuiltInText());
    // The output holds standard error as well, so this equality also shows that no warning was
    // printed.
    EXPECT_EQ(run.output,
              "exported 618 draws of the built-in history (reconstructed, not the real results) to " +
                  out.string() + "\n");
}

TEST_F(DataCommands, ExportToAnUnwritablePlaceFailsAndLeavesNothing) {
    std::filesystem::path out = m_folder / "no-such-folder" / "out.csv";
    ProcessRun run = RunAnalyzer(Data() + " --export " + out.string());
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("cannot write"), std::string::npos) << run.output;
    // An export does not make the folder it is to write in, whereas an import makes the folder of
    // the history file.
    EXPECT_FALSE(std::filesystem::exists(out.parent_path()));
}

TEST_F(DataCommands, ImportThenExportGivesTheSameHistory) {
    std::filesystem::path builtIn = m_folder / "built-in.csv";
    ASSERT_EQ(RunAnalyzer(Data() + " --export " + builtIn.string()).status, 0);
    // One draw after the last built-in one, making 619. The difference matters below: an export
    // that ignored the imported file would give the built-in 618 and fail the comparison.
    std::string longer = read_file(builtIn) + "1997-02-27,3,9,14,22,30\n";
    // The unnamed stream is closed at the end of this statement, so the text is in the file before
    // the program reads it.
    std::ofstream(m_folder / "longer.csv") << longer;

    ProcessRun imported = RunAnalyzer(Data() + " --import " + (m_folder / "longer.csv").string());
    EXPECT_EQ(imported.status, 0) << imported.output;
    // The import stores the same bytes it was given, header line included.
    EXPECT_EQ(read_file(m_data), longer);

    std::filesystem::path out = m_folder / "out.csv";
    ASSERT_EQ(RunAnalyzer(Data() + " --export " + out.string()).status, 0);
    EXPECT_EQ(read_file(out), longer);
}

TEST_F(DataCommands, BadImportChangesNothing) {
    // This text is no valid history, so any rewriting of the file would show, even one that saved
    // the built-in draws.
    write_file(m_data, "kept as it was");
    std::ofstream(m_folder / "bad.csv") << "date,n1,n2,n3,n4,n5\n1991-03-28,2,3,8,10,99\n";
    ProcessRun run = RunAnalyzer(Data() + " --import " + (m_folder / "bad.csv").string());
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("bad.csv:2: '99' is not a number from 1 to 35"), std::string::npos)
        << run.output;
    EXPECT_EQ(read_file(m_data), "kept as it was");
}

// "-" is standard input, through a pipe as from a file, and is named so in a fault; the export to standard
// output imports back as the same history.
TEST_F(DataCommands, ImportOfStandardInput) {
    const std::string analyzer = test_support::shell_quoted(PELK_ANALYZER);
    // In a pipeline the final 2>&1 belongs to the import alone, and the shell's status is by
    // default that of the last command, so both checks below speak of the import.
    ProcessRun piped =
        test_support::run_shell(analyzer + " --export - | " + analyzer + " " + Data() + " --import - 2>&1");
    EXPECT_EQ(piped.status, 0) << piped.output;
    EXPECT_TRUE(read_file(m_data) == BuiltInText());

    write_file(m_data, "kept as it was");
    std::ofstream(m_folder / "bad.csv") << "date,n1,n2,n3,n4,n5\n1991-03-28,2,3,8,10,99\n";
    // The redirection is part of the arguments and works because a shell runs the line.
    ProcessRun bad = RunAnalyzer(Data() + " --import - < " + (m_folder / "bad.csv").string());
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.output,
              "standard input:2: '99' is not a number from 1 to 35\npelk-analyzer: nothing was imported\n");
    EXPECT_EQ(read_file(m_data), "kept as it was");
}

// An export of a bad history file would be an export of another history: it is refused.
TEST_F(DataCommands, BadHistoryFileIsReportedAndNeverOverwritten) {
    write_file(m_data, "date,n1,n2,n3,n4,n5\n1991-03-28,2,3\n");
    std::filesystem::path out = m_folder / "out.csv";
    ProcessRun run = RunAnalyzer(Data() + " --export " + out.string());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output,
              m_data.string() +
                  ":2: expected a date and 5 numbers, found 3 fields\npelk-analyzer: nothing was exported\n");
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_EQ(read_file(m_data), "date,n1,n2,n3,n4,n5\n1991-03-28,2,3\n");
}

TEST_F(DataCommands, ImportWhileAnotherCopyHoldsTheHistoryChangesNothing) {
    std::filesystem::path builtIn = m_folder / "built-in.csv";
    ASSERT_EQ(RunAnalyzer(Data() + " --export " + builtIn.string()).status, 0);
    // This process holds the lock while the child tries to import. The variable has to live until
    // the run is over, since a result dropped at once could give the lock back early.
    auto running = HistoryLock::Take(m_data);
    ASSERT_TRUE(running);
    ProcessRun run = RunAnalyzer(Data() + " --import " + builtIn.string());
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("in use by another running analyzer"), std::string::npos) << run.output;
    // Neither taking the lock nor the refused import may create the history file.
    EXPECT_FALSE(std::filesystem::exists(m_data));
}

TEST_F(DataCommands, ImportIntoAFolderThatCannotBeMadeSaysWhy) {
    std::filesystem::path builtIn = m_folder / "built-in.csv";
    ASSERT_EQ(RunAnalyzer(Data() + " --export " + builtIn.string()).status, 0);
    // A plain file stands where the path needs a folder, so "taken/draws.csv" cannot be made, even
    // by root, whom permissions would not stop.
    std::ofstream(m_folder / "taken") << "a file where the folder should be";
    ProcessRun run = RunAnalyzer("--data " + (m_folder / "taken" / "draws.csv").string() + " --import " +
                                 builtIn.string());
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("cannot make the folder"), std::string::npos) << run.output;
    // The lock belongs to the same place as the history, so a folder that cannot be made must not
    // be reported as a history in use.
    EXPECT_EQ(run.output.find("in use"), std::string::npos) << run.output;
}

TEST_F(DataCommands, ExportOfASimulatedHistoryIsTheSameForOneSeedAndValid) {
    // Uses EXPECT and not ASSERT because ASSERT returns without a value, which a lambda returning
    // a path does not allow.
    auto exported = [&](const std::string& seed) {
        std::filesystem::path out = m_folder / ("simulated-" + seed + ".csv");
        ProcessRun run = RunAnalyzer(Data() + " --simulate " + seed + " --export " + out.string());
        EXPECT_EQ(run.status, 0) << run.output;
        return out;
    };
    const std::filesystem::path first = exported("7");
    EXPECT_EQ(read_file(exported("7")), read_file(first));
    EXPECT_NE(read_file(exported("8")), read_file(first));
    EXPECT_NE(read_file(first), BuiltInText());

    // The history file's own reader takes it: every draw date from the first, five distinct numbers each.
    HistoryReadResult read = ReadHistoryFile(first);
    // Stops the test on a faulty file, as value() below needs a result that was read; the fault's
    // text is printed.
    ASSERT_TRUE(read) << read.error().text();
    EXPECT_EQ(read.value().size(), 618u);
    // The simulated draws go to the export only, and the history file is not made.
    EXPECT_FALSE(std::filesystem::exists(m_data));
}

TEST_F(DataCommands, ImportOfSimulatedDrawsIsRefused) {
    std::filesystem::path builtIn = m_folder / "built-in.csv";
    // The file to import is a good one, so the refusal below can come only from using the two
    // options together.
    ASSERT_EQ(RunAnalyzer(Data() + " --export " + builtIn.string()).status, 0);
    ProcessRun run = RunAnalyzer(Data() + " --simulate 7 --import " + builtIn.string());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output,
              "pelk-analyzer: --import cannot be used with --simulate: simulated draws are never saved\n");
    EXPECT_FALSE(std::filesystem::exists(m_data));
}

// What cannot be a history is named for what it is, as a fault of the file as a whole; a line's fault
// quotes its bytes so that none of them reaches the terminal as it is.
TEST_F(DataCommands, ImportSaysWhatIsWrongWithTheFile) {
    using namespace std::string_literals;
    write_file(m_data, "kept as it was");
    const std::filesystem::path folder = m_folder / "folder.csv";
    std::filesystem::create_directories(folder);
    const std::filesystem::path huge = m_folder / "huge.csv";
    write_file(huge, "");
    // Grows the empty file to 67108864 bytes, far over the limit of 306933, without writing them
    // one by one from here.
    std::filesystem::resize_file(huge, 64 << 20);
    const std::filesystem::path control = m_folder / "control.csv";
    // The s suffix keeps the whole text: as a plain C string it would end at the \0 after the
    // date. The bytes \x1b[2J tell a terminal to clear its screen.
    write_file(control, "date,n1,n2,n3,n4,n5\n1991-03-28\0\x1b[2J,2,3,8,10,27\n"s);
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {folder, ": is a folder, not a history file"},
        {huge, ": larger than any valid history (more than 306933 bytes)"},
        {control, ":2: expected the draw of 1991-03-28, found '1991-03-28\\x00\\x1b[2J'"},
    };
    for (const auto& [file, fault] : cases) {
        ProcessRun run = RunAnalyzer(Data() + " --import " + file.string());
        EXPECT_EQ(run.status, 2) << file;
        EXPECT_EQ(run.output, file.string() + fault + "\npelk-analyzer: nothing was imported\n");
        EXPECT_EQ(read_file(m_data), "kept as it was");
    }
}

TEST_F(DataCommands, AFolderGivenAsTheHistoryFileIsSaidToBeOne) {
    // Makes a folder at the full path, "draws.csv" included, and not just its parent.
    std::filesystem::create_directories(m_data);
    std::filesystem::path out = m_folder / "out.csv";
    ProcessRun run = RunAnalyzer(Data() + " --export " + out.string());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output,
              m_data.string() + ": is a folder, not a history file\npelk-analyzer: nothing was exported\n");
    EXPECT_FALSE(std::filesystem::exists(out));
}

// An import saves under the lock, so the temporary files of saves killed part way go with it.
TEST_F(DataCommands, ImportRemovesTheTemporaryFilesOfKilledSaves) {
    std::filesystem::path builtIn = m_folder / "built-in.csv";
    write_file(builtIn, BuiltInText());
    // The leftover lies in the history file's own folder, under a hidden name made of the file's
    // name, a marker and sixteen hexadecimal digits. If the naming of temporary files changes,
    // this name must follow, or the test no longer covers them.
    write_file(m_data.parent_path() / ".draws.csv.pelk-save-0123456789abcdef", "part of a save");
    ProcessRun run = RunAnalyzer(Data() + " --import " + builtIn.string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(std::filesystem::exists(m_data.parent_path() / ".draws.csv.pelk-save-0123456789abcdef"));
    EXPECT_EQ(read_file(m_data), BuiltInText());
}

// Every line the program writes on standard error about its own work names the program and says why.
TEST(CommandLineOfTheProgram, ErrorLinesNameTheProgramAndSayWhy) {
    const test_support::TempFolder folder{"pelk-errors"};
    const std::string missing = (folder / "missing.txt").string();
    const std::string bad = (folder / "bad.csv").string();
    write_file(bad, "date,n1,n2,n3,n4,n5\n1991-03-28,2,3,8,10,99\n");
    // Each pair holds the arguments and the whole output expected. A fault inside a history file
    // starts with that file and its line, and the line after it names the program. In the export
    // case the history file is missing, which is no error: the built-in draws are used, and only
    // the place to write fails.
    const std::pair<std::string, std::string> cases[] = {
        {"--headless --script " + missing,
         "pelk-analyzer: cannot read the script " + missing + ": No such file or directory\n"},
        {"--headless --script=" + folder.path().string(),
         "pelk-analyzer: cannot read the script " + folder.path().string() + ": Is a directory\n"},
        {"--scale=x", "pelk-analyzer: --scale needs a whole number from 1 to 16, not 'x'\n"},
        {"--import " + bad + " --data " + (folder / "draws.csv").string(),
         bad + ":2: '99' is not a number from 1 to 35\npelk-analyzer: nothing was imported\n"},
        {"--export " + (folder / "no" / "out.csv").string() + " --data " + missing,
         "pelk-analyzer: " + (folder / "no" / "out.csv").string() + ": cannot write in " +
             (folder / "no").string() + ": No such file or directory\n"},
    };
    for (const auto& [arguments, error] : cases) {
        ProcessRun run = RunAnalyzer(arguments);
        // Bad options, unreadable scripts, faulty imports and failed exports all end with the same
        // status, so a caller tells them apart by the text.
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.output, error) << arguments;
    }
}

TEST(CommandLineOfTheProgram, UnknownOptionIsOneLineAndStatusTwo) {
    ProcessRun run = RunAnalyzer("--no-such-option");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, "pelk-analyzer: unknown option '--no-such-option' (try --help)\n");
    for (const char* option : {"--version", "-V"}) {
        ProcessRun version = RunAnalyzer(option);
        EXPECT_EQ(version.status, 0);
        // Only the name and the space after it are fixed here, so a new version number does not
        // break the test.
        EXPECT_TRUE(version.output.starts_with("pelk-analyzer ")) << version.output;
        EXPECT_NE(version.output.find("\nCopyright (C) 2026 The pelk-analyzer developers.\nLicense MIT: "),
                  std::string::npos)
            << version.output;
    }
    for (const char* option : {"--help", "-h"}) {
        ProcessRun help = RunAnalyzer(option);
        EXPECT_EQ(help.status, 0);
        // Only the first line of the help is compared, leaving the list of options free to change.
        EXPECT_TRUE(help.output.starts_with("Usage: pelk-analyzer [OPTION]...\n")) << help.output;
    }
}

} // namespace
