// Which history a report describes, and that a faulty history file gets no report at all: the commands run
// as a user runs them, in a child process.

#include "commands/ReportHistory.h"
#include "commands/ReportOutput.h"
#include "data/HistoryFile.h"
#include "support/ChildProcess.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;
using test_support::read_file;
using test_support::shell_quoted;
using test_support::write_file;

// The path is set in every row, so the rows show what picks the kind: a seed wins even when the
// flag says there is a file (fourth row), and without a seed the flag alone separates the file
// from the built-in history. The path is reported only in the file case.
TEST(ReportHistory, SaysWhichHistory) {
    struct Case {
        HistorySource source;
        const char* description;
        const char* json;
        // Whether the note must name the import command. The rows with false fail if it turns up
        // there.
        bool note;
    };
    const Case cases[] = {
        {{"/h/draws.csv", false, std::nullopt, std::nullopt},
         "the built-in history (reconstructed, not the real results)",
         R"({"kind":"builtin","file":null,"seed":null})",
         true},
        {{"/h/draws.csv", true, std::nullopt, std::nullopt},
         "the history file /h/draws.csv",
         R"({"kind":"file","file":"/h/draws.csv","seed":null})",
         false},
        {{"/h/draws.csv", false, std::nullopt, 7u},
         "the simulated history (fair draws, seed 7)",
         R"({"kind":"simulated","file":null,"seed":7})",
         false},
        {{"/h/draws.csv", true, std::nullopt, 4294967295u},
         "the simulated history (fair draws, seed 4294967295)",
         R"({"kind":"simulated","file":null,"seed":4294967295})",
         false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HistoryDescription(c.source), c.description);
        // The dumped text is compared, so key order and the explicit nulls count too, and so does
        // 4294967295, which would come out as -1 through a signed 32-bit integer.
        EXPECT_EQ(SourceJson(c.source).dump(), c.json);
        EXPECT_EQ(HistoryNote(c.source).find("pelk-analyzer --import FILE.csv") != std::string::npos, c.note)
            << c.description;
    }
}

TEST(ReportHistory, JsonReportPutsTheSourceFirst) {
    Json figures;
    figures["draws"] = 618;
    figures["windows"] = Json::array({1, 2});
    // A file name need not be UTF-8.
    HistorySource source{"/h/dr\xff.csv", true, std::nullopt, std::nullopt};
    // The stray byte 0xff becomes U+FFFD, the bytes ef bf bd. By default the JSON library throws
    // on invalid UTF-8 when it dumps, so the name has to be handled on the way.
    EXPECT_EQ(
        JsonReport(source, figures),
        "{\"source\":{\"kind\":\"file\",\"file\":\"/h/dr\xef\xbf\xbd.csv\",\"seed\":null},\"draws\":618,"
        "\"windows\":[1,2]}\n");
}

class ReportCommands : public ::testing::Test {
  protected:
    struct Run {
        int status = -1;
        std::string out;
        std::string err;
    };

    // The shell sees `arguments` as they are, so callers must quote the paths they put in. Both
    // streams go to files that the next run overwrites, which is why they are read back before
    // returning.
    Run RunAnalyzer(const std::string& arguments) {
        test_support::ProcessRun run =
            test_support::run_shell(shell_quoted(PELK_ANALYZER) + " " + arguments + " >" +
                                    shell_quoted(m_folder / "out") + " 2>" + shell_quoted(m_folder / "err"));
        return {run.status, read_file(m_folder / "out"), read_file(m_folder / "err")};
    }

    // Members are initialised in the order they are declared: the folder has to come before the
    // paths in it, and m_exported before the command that quotes it.
    const test_support::TempFolder m_folder{"pelk-reports"};
    const std::filesystem::path m_data = m_folder / "draws.csv";
    const std::string m_exported = (m_folder / "exported.csv").string();
    // Every command that describes a history, each with what its output starts with.
    const std::vector<std::pair<std::string, std::string>> m_commands = {
        {"--stats", "What chance alone would show in "},
        {"--stats --json", "{\"source\":"},
        {"--export " + shell_quoted(m_exported), "exported "},
        {"--simulate 7 --stats --json", "{\"source\":{\"kind\":\"simulated\""},
    };
};

// The file is bad in a line, or as a whole; either way there is nothing to report on, and nothing is made.
TEST_F(ReportCommands, AFaultyHistoryFileIsAnError) {
    const std::pair<std::string, std::string> faults[] = {
        {"date,n1,n2,n3,n4,n5\n1991-03-28,2,3,8,10,99\n", ":2: '99' is not a number from 1 to 35\n"},
        {"", ": empty file\n"},
    };
    // Two faults by four commands make eight runs. The simulated report is among them, so a bad
    // file stops that one too.
    for (const auto& [text, fault] : faults)
        for (const auto& [command, start] : m_commands) {
            SCOPED_TRACE(command + " on " + fault);
            // Written afresh for each run, so that the comparison at the end tells whether this
            // very run changed the file.
            write_file(m_data, text);
            Run run = RunAnalyzer(command + " --data " + shell_quoted(m_data));
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.out, "");
            EXPECT_TRUE(run.err.starts_with(m_data.string() + fault)) << run.err;
            EXPECT_FALSE(std::filesystem::exists(m_exported));
            EXPECT_EQ(read_file(m_data), text);
        }
}

TEST_F(ReportCommands, AMissingFileMeansTheBuiltInHistory) {
    for (const auto& [command, start] : m_commands) {
        SCOPED_TRACE(command);
        Run run = RunAnalyzer(command + " --data " + shell_quoted(m_data));
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(run.out.starts_with(start)) << run.out;
        // The JSON and simulated commands name their source in other ways, which leaves plain
        // --stats and --export for the wording check.
        if (command.find("--simulate") == std::string::npos && command.find("--json") == std::string::npos) {
            EXPECT_NE(run.out.find("the built-in history (reconstructed, not the real results)"),
                      std::string::npos)
                << run.out;
        }
        EXPECT_FALSE(std::filesystem::exists(m_data));
    }
}

TEST_F(ReportCommands, JsonSaysWhereTheDrawsCameFrom) {
    // The user's file is a copy of the built-in draws, yet its kind must be "file": the report
    // goes by where the draws were read, not by what they are.
    write_file(m_data, read_file(std::filesystem::path(PELK_SOURCE_DIR) / "src/data/builtin-draws.csv"));
    const std::string data = " --data " + shell_quoted(m_data);
    const std::string none = " --data " + shell_quoted(m_folder / "none.csv");
    const std::pair<std::string, Json> cases[] = {
        {none, {{"kind", "builtin"}, {"file", nullptr}, {"seed", nullptr}}},
        {data, {{"kind", "file"}, {"file", m_data.string()}, {"seed", nullptr}}},
        {data + " --simulate 12", {{"kind", "simulated"}, {"file", nullptr}, {"seed", 12}}},
    };
    for (const auto& [arguments, source] : cases) {
        Run run = RunAnalyzer("--stats --json" + arguments);
        // Stops the test on failure, because parse throws on text that is not JSON.
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(Json::parse(run.out)["source"], source) << arguments;
    }
    Run text = RunAnalyzer("--stats" + data);
    EXPECT_TRUE(text.out.starts_with("What chance alone would show in the history file " + m_data.string()))
        << text.out;
}

} // namespace
