#include "HistoryFile.h"
#include "DrawHistory.h"
#include "FileText.h"
#include "TempFolder.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

std::string BuiltInText() {
    DrawHistory history;
    history.LoadHistory();
    return FormatHistoryText(history.DrawArchive());
}

// The built-in history with one line replaced (line 1 is the header).
std::string WithLine(int line, const std::string& text) {
    std::string all = BuiltInText();
    std::size_t start = 0;
    for (int i = 1; i < line; ++i)
        start = all.find('\n', start) + 1;
    std::size_t end = all.find('\n', start);
    return all.replace(start, end - start, text);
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
    ASSERT_FALSE(read.fault) << read.fault->text();
    EXPECT_EQ(read.archive, history.DrawArchive());
}

TEST(HistoryFile, AcceptsByteOrderMarkAndCrLf) {
    std::string text = BuiltInText();
    std::string crlf;
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    HistoryReadResult read = ParseHistoryText("\xEF\xBB\xBF" + crlf, "draws.csv");
    ASSERT_FALSE(read.fault) << read.fault->text();
    EXPECT_EQ(read.archive.size(), 618u);
}

TEST(HistoryFile, FaultsNameTheLine) {
    struct Case {
        std::string text;
        const char* expected;
    };
    const Case cases[] = {
        {"", "f.csv: empty file"},
        {WithLine(1, "date,a,b,c,d,e"), "f.csv:1: expected the header 'date,n1,n2,n3,n4,n5'"},
        {WithLine(3, "1991-04-02,13,18,26,28,33"),
         "f.csv:3: expected the draw of 1991-04-01, found '1991-04-02'"},
        {WithLine(3, ""), "f.csv:3: empty line"},
        {WithLine(4, "1991-04-04,14,15,19,34"), "f.csv:4: expected a date and 5 numbers, found 5 fields"},
        {WithLine(4, "1991-04-04,14,15,19,34,36"), "f.csv:4: '36' is not a number from 1 to 35"},
        {WithLine(4, "1991-04-04,0,15,19,34,35"), "f.csv:4: '0' is not a number from 1 to 35"},
        {WithLine(4, "1991-04-04,14,15,x,34,35"), "f.csv:4: 'x' is not a number from 1 to 35"},
        {WithLine(4, "1991-04-04,14,+5,19,34,35"), "f.csv:4: '+5' is not a number from 1 to 35"},
        {WithLine(4, "1991-04-04,14,15,19,34,14"), "f.csv:4: number 14 appears twice"},
        {FirstLines(208), "f.csv:208: 207 draws; a history needs at least 208"},
    };
    for (const auto& c : cases) {
        HistoryReadResult read = ParseHistoryText(c.text, "f.csv");
        ASSERT_TRUE(read.fault) << c.expected;
        EXPECT_EQ(read.fault->text(), c.expected);
        EXPECT_TRUE(read.archive.empty());
    }
    EXPECT_FALSE(ParseHistoryText(FirstLines(209), "f.csv").fault);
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
    ASSERT_FALSE(WriteHistoryFile(file, history.DrawArchive()));
    HistoryReadResult read = ReadHistoryFile(file);
    ASSERT_FALSE(read.fault) << read.fault->text();
    EXPECT_EQ(read.archive, history.DrawArchive());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 1);
}

// A limit on the size of files makes the write fail part way, even for root; the signal it raises would end
// the test, so it is ignored while the limit holds.
TEST_F(HistoryFileOnDisk, FailedWriteKeepsTheOldFile) {
    DrawHistory history;
    history.LoadHistory();
    std::filesystem::path file = m_folder / "draws.csv";
    std::ofstream(file) << "old";
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 4096;
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    auto error = WriteHistoryFile(file, history.DrawArchive());
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("draws.csv: cannot write"), std::string::npos) << *error;
    EXPECT_EQ(test_support::read_file(file), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 1);
}

// A rename that cannot happen (the name is taken by a folder) must report and clean up after itself.
TEST_F(HistoryFileOnDisk, FailedReplaceLeavesNoTemporary) {
    DrawHistory history;
    history.LoadHistory();
    std::filesystem::path taken = m_folder / "draws.csv";
    std::filesystem::create_directories(taken / "inside");
    ASSERT_TRUE(WriteHistoryFile(taken, history.DrawArchive()));
    EXPECT_TRUE(std::filesystem::is_directory(taken / "inside"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 1);
}

TEST_F(HistoryFileOnDisk, WriteIntoAMissingFolderFails) {
    DrawHistory history;
    history.LoadHistory();
    auto error = WriteHistoryFile(m_folder / "missing" / "draws.csv", history.DrawArchive());
    ASSERT_TRUE(error);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "missing"));
}

TEST_F(HistoryFileOnDisk, ReadOfAMissingFileIsAFaultOfTheWholeFile) {
    HistoryReadResult read = ReadHistoryFile(m_folder / "none.csv");
    ASSERT_TRUE(read.fault);
    EXPECT_EQ(read.fault->line, 0);
}

} // namespace
