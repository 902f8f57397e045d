#include "data/HistoryFile.h"
#include "data/DrawCalendar.h"
#include "data/DrawHistory.h"
#include "data/FileReplacement.h"
#include "data/HistorySave.h"
#include "support/FileSizeLimit.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

std::string BuiltInText() {
    DrawHistory history;
    history.LoadHistory();
    return FormatHistoryText(history.DrawArchive());
}

// The text with one line replaced (line 1 is the header); the built-in history when no text is given.
std::string WithLine(int line, const std::string& text, std::string all = BuiltInText()) {
    std::size_t start = 0;
    for (int i = 1; i < line; ++i)
        start = all.find('\n', start) + 1;
    std::size_t end = all.find('\n', start);
    return all.replace(start, end - start, text);
}

// `count` draws of the same numbers, each written with two digits.
std::vector<Draw> SameDraws(int count) {
    return std::vector<Draw>(static_cast<std::size_t>(count), Draw{{10, 11, 12, 13, 14}});
}

std::string FirstLines(int count) {
    std::string all = BuiltInText();
    std::size_t end = 0;
    for (int i = 0; i < count; ++i)
        end = all.find('\n', end) + 1;
    return all.substr(0, end);
}

TEST(HistoryFile, FormatAndParseRoundTrip) {
    DrawHistory history;
    history.LoadHistory();
    std::string text = FormatHistoryText(history.DrawArchive());
    EXPECT_TRUE(text.starts_with("date,n1,n2,n3,n4,n5\n1991-03-28,2,3,8,10,27\n"));
    EXPECT_NE(text.find("\n1993-11-15,21,24,27,26,31\n"), std::string::npos);
    HistoryReadResult read = ParseHistoryText(text, "draws.csv");
    ASSERT_TRUE(read) << read.error().text();
    EXPECT_EQ(read.value(), history.DrawArchive());
}

TEST(HistoryFile, AcceptsByteOrderMarkAndCrLf) {
    std::string text = BuiltInText();
    std::string crlf;
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    HistoryReadResult read = ParseHistoryText("\xEF\xBB\xBF" + crlf, "draws.csv");
    ASSERT_TRUE(read) << read.error().text();
    EXPECT_EQ(read.value().size(), 618u);
}

// Faults of the file as a whole, and the line that ends the reading early.
TEST(HistoryFile, FaultsNameTheLine) {
    struct Case {
        std::string text;
        const char* expected;
    };
    const Case cases[] = {
        {"", "f.csv: empty file"},
        {"\xEF\xBB\xBF", "f.csv: empty file"},
        {WithLine(1, "date,a,b,c,d,e"), "f.csv:1: expected the header 'date,n1,n2,n3,n4,n5'"},
        {WithLine(3, ""), "f.csv:3: empty line"},
        {FirstLines(208), "f.csv:208: 207 draws; a history needs at least 208"},
        {FormatHistoryText(SameDraws(MaximumHistoryDraws + 1)), "f.csv:11369: more than 11367 draws"},
    };
    for (const auto& c : cases) {
        HistoryReadResult read = ParseHistoryText(c.text, "f.csv");
        ASSERT_FALSE(read) << c.expected;
        EXPECT_EQ(read.error().text(), c.expected);
    }
    EXPECT_TRUE(ParseHistoryText(FirstLines(209), "f.csv"));
    EXPECT_TRUE(ParseHistoryText(FormatHistoryText(SameDraws(MaximumHistoryDraws)), "f.csv"));
}

std::string WithDate(std::string text, const std::string& date) {
    for (std::size_t at; (at = text.find('@')) != std::string::npos;)
        text.replace(at, 1, date);
    return text;
}

// Each faulty draw line, both where a full line follows it and as the last line of the file, which are read
// along different paths. "@" stands for the date the line must hold.
TEST(HistoryFile, FaultsOfADrawLine) {
    using namespace std::string_literals;
    struct Case {
        std::string line;
        std::string reason;
    };
    const Case cases[] = {
        {"@,14,15,19,34", "expected a date and 5 numbers, found 5 fields"},
        {"@,14,15,19,34,35,1", "expected a date and 5 numbers, found 7 fields"},
        {"@", "expected a date and 5 numbers, found 1 fields"},
        {"1991-04-02,13,18,26,28,33", "expected the draw of @, found '1991-04-02'"},
        {"@,36,15,19,34,35", "'36' is not a number from 1 to 35"},
        {"@,0,15,19,34,35", "'0' is not a number from 1 to 35"},
        {"@,14,15,x,34,35", "'x' is not a number from 1 to 35"},
        {"@,14,+5,19,34,35", "'+5' is not a number from 1 to 35"},
        {"@,14,100,19,34,35", "'100' is not a number from 1 to 35"},
        {"@,14,,19,34,35", "'' is not a number from 1 to 35"},
        {"@,14,15,19,34,35 ", "'35 ' is not a number from 1 to 35"},
        {"@,14,15,19,34,35\r\r", "'35\\x0d' is not a number from 1 to 35"},
        {"@,14,14,19,34,35", "number 14 appears twice"},
        {"@,14,15,19,35,35", "number 35 appears twice"},
        {"@,14,15,19,34,14", "number 14 appears twice"},
        // Quoted bytes: never more than 40, and nothing outside printable ASCII as it is.
        {"@\0\x1b,14,15,19,34,35"s, "expected the draw of @, found '@\\x00\\x1b'"},
        {"@,\xC3\xA9,15,19,34,35", "'\\xc3\\xa9' is not a number from 1 to 35"},
        {"@," + std::string(41, '7') + ",15,19,34,35",
         "'" + std::string(40, '7') + "'... is not a number from 1 to 35"},
        {"@," + std::string(40, '7') + ",15,19,34,35",
         "'" + std::string(40, '7') + "' is not a number from 1 to 35"},
    };
    DrawHistory history;
    history.LoadHistory();
    const int lines = history.DrawCount() + 1;
    for (const auto& c : cases) {
        for (int line : {4, lines}) {
            std::string date = IsoDateText(DateOfDraw(line - 2));
            HistoryReadResult read = ParseHistoryText(WithLine(line, WithDate(c.line, date)), "f.csv");
            ASSERT_FALSE(read) << WithDate(c.line, date) << " at line " << line;
            EXPECT_EQ(read.error().text(), "f.csv:" + std::to_string(line) + ": " + WithDate(c.reason, date));
        }
    }
}

// Line ends, a missing last line end and numbers written with a leading zero read alike wherever they are.
TEST(HistoryFile, SoundVariantsReadTheSameDraws) {
    DrawHistory history;
    history.LoadHistory();
    const std::string text = BuiltInText();
    auto replaced = [](std::string all, std::string_view from, std::string_view to) {
        for (std::size_t at = 0; (at = all.find(from, at)) != std::string::npos; at += to.size())
            all.replace(at, from.size(), to);
        return all;
    };
    const int lines = history.DrawCount() + 1;
    const std::string lastLine = IsoDateText(DateOfDraw(lines - 2)) + ",";
    const std::string variants[] = {
        text,
        replaced(text, "\n", "\r\n"),
        "\xEF\xBB\xBF" + text,
        text.substr(0, text.size() - 1),
        text.substr(0, text.size() - 1) + "\r",
        replaced(text, ",2,", ",02,"),
        replaced(text, lastLine, lastLine + "0"),
    };
    for (const auto& variant : variants) {
        HistoryReadResult read = ParseHistoryText(variant, "f.csv");
        ASSERT_TRUE(read) << read.error().text();
        EXPECT_EQ(read.value(), history.DrawArchive());
    }
}

class HistoryFileOnDisk : public ::testing::Test {
  protected:
    test_support::TempFolder m_temp{"pelk-history"};
    const std::filesystem::path& m_folder = m_temp.path();
};

TEST_F(HistoryFileOnDisk, WriteReplacesTheFileAndLeavesNoTemporary) {
    DrawHistory history;
    history.LoadHistory();
    std::filesystem::path file = m_folder / "draws.csv";
    std::ofstream(file) << "old";
    ASSERT_TRUE(ReplaceHistoryFile(file, history.DrawArchive()));
    HistoryReadResult read = ReadHistoryFile(file);
    ASSERT_TRUE(read) << read.error().text();
    EXPECT_EQ(read.value(), history.DrawArchive());
    // The file and the backup of the file it replaced.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 2);
}

// A limit on the size of files makes the write fail part way, as a full disk would.
TEST_F(HistoryFileOnDisk, FailedWriteKeepsTheOldFile) {
    DrawHistory history;
    history.LoadHistory();
    std::filesystem::path file = m_folder / "draws.csv";
    std::ofstream(file) << "old";
    std::optional<base::Result<SavedHistory>> saved;
    {
        test_support::FileSizeLimit limit(4096);
        saved = ReplaceHistoryFile(file, history.DrawArchive());
    }
    ASSERT_FALSE(*saved);
    EXPECT_NE(saved->error().reason.find("draws.csv: cannot write"), std::string::npos)
        << saved->error().reason;
    EXPECT_EQ(test_support::read_file(file), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 1);
}

// A name taken by a folder is refused and nothing is left of the try.
TEST_F(HistoryFileOnDisk, FailedReplaceLeavesNoTemporary) {
    DrawHistory history;
    history.LoadHistory();
    std::filesystem::path taken = m_folder / "draws.csv";
    std::filesystem::create_directories(taken / "inside");
    ASSERT_FALSE(ReplaceHistoryFile(taken, history.DrawArchive()));
    EXPECT_TRUE(std::filesystem::is_directory(taken / "inside"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 1);
}

// Only the history file gets its folder made: any other file written into a missing folder fails.
TEST_F(HistoryFileOnDisk, WriteIntoAMissingFolderFails) {
    auto written = ReplaceFile(m_folder / "missing" / "draws.csv", "text");
    ASSERT_FALSE(written);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "missing"));
}

TEST_F(HistoryFileOnDisk, ReadOfAMissingFileIsAFaultOfTheWholeFile) {
    HistoryReadResult read = ReadHistoryFile(m_folder / "none.csv");
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().line, 0);
}

// What no history file could be is refused as a fault of the file as a whole, saying what it is, and a read
// error is reported as what it is, never as a fault of the text.
TEST_F(HistoryFileOnDisk, FaultsOfTheWholeFileSayWhatIsWrong) {
    std::filesystem::path folder = m_folder / "folder.csv";
    std::filesystem::create_directories(folder);
    std::filesystem::path huge = m_folder / "huge.csv";
    test_support::write_file(huge, "");
    std::filesystem::resize_file(huge, 256 << 20); // sparse: nothing of it is ever read
    const std::string tooLarge = "larger than any valid history (more than 306933 bytes)";
    std::filesystem::path fifo = m_folder / "fifo.csv";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::path linkToFifo = m_folder / "link.csv";
    std::filesystem::create_symlink(fifo, linkToFifo);
    const auto importing = HistoryFileKinds::AlsoPipesAndDevices;
    const auto history = HistoryFileKinds::PlainFileOnly;
    const struct {
        std::filesystem::path path;
        HistoryFileKinds kinds;
        std::string reason;
    } cases[] = {
        {m_folder / "none.csv", history, "cannot be read: No such file or directory"},
        {folder, history, "is a folder, not a history file"},
        {folder, importing, "is a folder, not a history file"},
        {huge, history, tooLarge},
        {"/dev/zero", importing, tooLarge},                                // tells no size and never ends
        {"/proc/self/mem", history, "cannot be read: Input/output error"}, // reading address 0 fails with EIO
        // The history file in its place is a plain file: nothing else is opened, or waited on.
        {"/dev/zero", history, "is a device, not a history file"},
        {fifo, history, "is a FIFO, not a history file"},
        {linkToFifo, history, "is a FIFO, not a history file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        HistoryReadResult read = ReadHistoryFile(c.path, c.kinds);
        ASSERT_FALSE(read);
        EXPECT_EQ(read.error().line, 0);
        EXPECT_EQ(read.error().text(), c.path.string() + ": " + c.reason);
    }
}

// The longest file the calendar allows (a byte order mark, CRLF, every number of two digits) is read; one
// byte more is refused before it is read.
TEST_F(HistoryFileOnDisk, TheLongestValidFileIsTheLimit) {
    std::string text = "\xEF\xBB\xBF";
    for (char c : FormatHistoryText(SameDraws(MaximumHistoryDraws)))
        text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ASSERT_EQ(text.size(), MaximumHistoryFileBytes);
    std::filesystem::path file = m_folder / "longest.csv";
    test_support::write_file(file, text);
    HistoryReadResult read = ReadHistoryFile(file);
    ASSERT_TRUE(read) << read.error().text();
    EXPECT_EQ(read.value().size(), std::size_t{MaximumHistoryDraws});

    test_support::write_file(file, text + "\n");
    read = ReadHistoryFile(file);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().text(),
              file.string() + ": larger than any valid history (more than 306933 bytes)");
}

// A file is read a piece at a time, and a pipe brings a few bytes at a time: lines that straddle pieces,
// a line longer than any piece, and faults far into the file read as they do when the text is read whole.
TEST_F(HistoryFileOnDisk, ReadInPiecesAsTheTextReadWhole) {
    const std::string longText = FormatHistoryText(SameDraws(10000));
    std::string crlf = "\xEF\xBB\xBF";
    for (char c : longText)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string longLine = "1993-11-15," + std::string(40000, '7') + ",1,2,3,4,5";
    const std::string texts[] = {
        longText,
        crlf,
        longText.substr(0, longText.size() - 1),
        WithLine(6000, "x", longText),
        WithLine(4000, "", longText),
        WithLine(7000, longLine, longText),
        FormatHistoryText(SameDraws(MaximumHistoryDraws + 1)).substr(0, MaximumHistoryFileBytes),
    };
    const std::filesystem::path file = m_folder / "long.csv";
    const std::filesystem::path pipe = m_folder / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& text : texts) {
        test_support::write_file(file, text);
        // A reader that stops early ends the writing, which is then told so rather than signalled.
        std::thread writer([&] {
            sigset_t pipeSignal;
            sigemptyset(&pipeSignal);
            sigaddset(&pipeSignal, SIGPIPE);
            pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
            int fd = open(pipe.c_str(), O_WRONLY);
            for (std::size_t at = 0; at < text.size(); at += 4093)
                if (write(fd, text.data() + at, std::min<std::size_t>(4093, text.size() - at)) <= 0)
                    break;
            close(fd);
        });
        const HistoryReadResult fromPipe = ReadHistoryFile(pipe, HistoryFileKinds::AlsoPipesAndDevices);
        writer.join();
        for (const auto& [path, read] : {std::pair{file, ReadHistoryFile(file)}, std::pair{pipe, fromPipe}}) {
            const HistoryReadResult whole = ParseHistoryText(text, path.string());
            ASSERT_EQ(read.ok(), whole.ok()) << path;
            if (whole) {
                EXPECT_EQ(read.value(), whole.value());
            } else {
                EXPECT_EQ(read.error().text(), whole.error().text());
            }
        }
    }
}

} // namespace
