// --wheel run as a user runs it: every printed wheel checked again by brute force, the text's plain words,
// and bad input refused with one line.

#include "wheels/Wheel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/ChildProcess.h"
#include "support/FileText.h"
#include "support/TempFolder.h"
#include "wheels/GuaranteeBruteForce.h"

namespace {

using Json = nlohmann::ordered_json;

class WheelCommand : public ::testing::Test {
  protected:
    struct Run {
        int status = -1;
        std::string out;
        std::string err;
    };

    // With `out` empty, standard output goes to a file in the folder and is read back. A caller
    // that names its own target, such as a device, gets an empty Run::out, since that target is
    // not read. The emptiness is noted first because `out` is then filled in. The shell splits
    // `arguments` as it likes.
    Run RunAnalyzer(const std::string& arguments, std::string out = {}) {
        bool ownOut = out.empty();
        if (ownOut)
            out = (m_folder / "out").string();
        test_support::ProcessRun run = test_support::run_shell(
            std::string(PELK_ANALYZER) + " " + arguments + " >" + test_support::shell_quoted(out) + " 2>" +
            test_support::shell_quoted(m_folder / "err"));
        return {run.status, ownOut ? test_support::read_file(out) : "",
                test_support::read_file(m_folder / "err")};
    }

    test_support::TempFolder m_folder{"pelk-wheel"};
};

TEST_F(WheelCommand, EveryPrintedWheelKeepsItsGuarantee) {
    struct Case {
        const char* pool;
        int t;
        int m;
    };
    // The pools hold 10, 13, 18, 15, 6 and 20 numbers, so both ends of the accepted range of 6 to
    // 20 are covered. The first is shuffled and the last descends, which gives the sorting checks
    // below something to find.
    const Case cases[] = {
        {"10,3,7,1,22,35,14,9,28,16", 2, 2},
        {"1,2,3,4,5,6,7,8,9,10,11,12,13", 3, 3},
        {"5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22", 3, 4},
        {"2,4,6,8,10,12,14,16,18,20,22,24,26,28,30", 2, 5},
        {"1,2,3,4,5,6", 4, 5},
        {"35,34,33,32,31,30,29,28,27,26,25,24,23,22,21,20,19,18,17,16", 3, 5},
    };
    for (const Case& c : cases) {
        std::string guarantee = std::to_string(c.t) + "if" + std::to_string(c.m);
        SCOPED_TRACE(std::string(c.pool) + " " + guarantee);
        Run run = RunAnalyzer(std::string("--wheel ") + c.pool + " --guarantee " + guarantee +
                              " --json --seconds 0.05");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        Json json = Json::parse(run.out);
        std::vector<std::string> keys;
        for (const auto& item : json.items())
            keys.push_back(item.key());
        // ordered_json keeps the keys as they stand in the output, so a moved, added or dropped
        // key fails here.
        EXPECT_EQ(keys,
                  (std::vector<std::string>{"pool", "guarantee", "tickets", "size", "lower_bound",
                                            "lower_bound_by", "condition", "expected_matches", "checked"}));
        std::vector<int> pool = json["pool"];
        EXPECT_TRUE(std::is_sorted(pool.begin(), pool.end()));
        EXPECT_EQ(json["guarantee"], (Json{{"t", c.t}, {"m", c.m}}));
        std::vector<std::vector<int>> tickets = json["tickets"];
        // The tickets are judged by a separate count, not by the program's own word. Its number of
        // sets must also agree with "checked"; ten numbers taken in pairs, for example, make 45.
        test_support::BruteForceCheck check = test_support::CheckByBruteForce(pool, c.t, c.m, tickets);
        EXPECT_EQ(check.failing, 0);
        EXPECT_EQ(json["checked"], check.sets);
        EXPECT_EQ(json["size"], tickets.size());
        // No exact size is pinned, so any wheel that passes the brute force and is not below the
        // bound will do.
        EXPECT_GE(json["size"].get<int>(), json["lower_bound"].get<int>());
        for (const std::vector<int>& ticket : tickets) {
            EXPECT_EQ(ticket.size(), 5u);
            EXPECT_TRUE(std::is_sorted(ticket.begin(), ticket.end()));
        }
        EXPECT_TRUE(std::is_sorted(tickets.begin(), tickets.end()));
        EXPECT_DOUBLE_EQ(json["condition"].get<double>(), WheelCondition(static_cast<int>(pool.size()), c.m));
        // Each of a ticket's five numbers is drawn with chance 5/35, so 5 * 5/35 = 5/7 matches are
        // expected whatever the pool and the guarantee.
        EXPECT_DOUBLE_EQ(json["expected_matches"].get<double>(), 5.0 / 7.0);
    }
}

TEST_F(WheelCommand, TheTextSaysWhatTheWheelPromises) {
    Run run = RunAnalyzer("--wheel 1,2,3,4,5,6,7,8,9,10 --guarantee 2if2 --seconds 0.05");
    ASSERT_EQ(run.status, 0) << run.err;
    // The JSON run supplies the tickets to look for in the text, so both runs must arrive at the
    // same wheel from the same arguments.
    Run json = RunAnalyzer("--wheel 1,2,3,4,5,6,7,8,9,10 --guarantee 2if2 --json --seconds 0.05");
    Json figures = Json::parse(json.out);
    for (const auto& ticket : figures["tickets"]) {
        // Two newlines, five fields of three characters and the terminator take 18 bytes. The
        // newlines make the search match a whole line, not a part of one.
        char line[40];
        std::snprintf(line, sizeof line, "\n%3d%3d%3d%3d%3d\n", ticket[0].get<int>(), ticket[1].get<int>(),
                      ticket[2].get<int>(), ticket[3].get<int>(), ticket[4].get<int>());
        EXPECT_NE(run.out.find(line), std::string::npos) << line;
    }
    // The bound: each of the 10 numbers has 9 partners and a ticket covers 4, so it needs 3
    // tickets, and 10 * 3 / 5 = 6. The chance: 179630 of the 324632 possible draws hold at most
    // one pool number, which leaves 0.4467, or one draw in 2.2.
    for (const char* words :
         {"Guarantee 2 if 2: whenever at least 2 of these numbers are among a draw's five",
          "6 tickets against a lower bound of 6 (Schönheim): no wheel of this guarantee is smaller.",
          "Checked: each of the 45 sets of 2 numbers of the pool meets a ticket in at least 2.",
          "The guarantee holds only when at least 2 of the pool's numbers are drawn",
          "with chance 0.4467, one draw in 2.2.", "A wheel does not change any ticket's chance",
          "It only arranges which tickets share the matches."})
        EXPECT_NE(run.out.find(words), std::string::npos) << words << "\n" << run.out;
}

TEST_F(WheelCommand, BadInputIsOneLineAndStatusTwo) {
    struct Case {
        const char* arguments;
        const char* line;
    };
    // Apart from the first row each pool has at least 6 entries, so the count is not what gets
    // refused. The duplicate row still has six different numbers without its second 5.
    const Case cases[] = {
        {"--wheel 1,2,3,4,5 --guarantee 2if2", "--wheel needs 6 to 20 numbers, not 5"},
        {"--wheel 1,2,3,4,5,40 --guarantee 2if2", "--wheel takes numbers from 1 to 35, not 40"},
        {"--wheel 1,2,3,4,5,5,6 --guarantee 2if2", "--wheel takes each number once, and 5 is there twice"},
        {"--wheel 1,2,3,4,5,6 --guarantee 3if2",
         "--guarantee needs TifM with 2 <= T <= M <= 5 (as in 3if4), not '3if2'"},
        {"--wheel 1,2,3,4,5,6", "--wheel needs --guarantee TifM (as in 3if4)"},
        {"--wheel 1,2,3,4,5,6 --guarantee 2if2 --seconds -1",
         "--seconds needs a number of seconds from 0.01 to 3600, not '-1'"},
    };
    for (const Case& c : cases) {
        Run run = RunAnalyzer(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_EQ(run.err, std::string("pelk-analyzer: ") + c.line + "\n");
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(WheelCommand, AWheelThatCannotBeWrittenIsAFailure) {
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    // Writes to /dev/full fail for lack of space. A short report can sit in a buffer until it is
    // flushed, so the failure may show only at the end and must still reach the exit status.
    Run run = RunAnalyzer("--wheel 1,2,3,4,5,6,7 --guarantee 2if2 --seconds 0.05", "/dev/full");
    EXPECT_EQ(run.status, 2);
    // rfind from position 0 can match only at the start; whatever follows the message is left
    // open.
    EXPECT_EQ(run.err.rfind("pelk-analyzer: cannot write the report to standard output", 0), 0u) << run.err;
}

} // namespace
