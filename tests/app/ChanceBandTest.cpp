// The chance band of the count charts, switched by the C key: where its lines and text fall, and where the
// key does nothing.

#include "app/ShellScript.h"
#include "platform/Png.h"
#include "support/ScriptSteps.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

constexpr platform::Color DarkCyan{0, 127, 127};

struct BandRun {
    ScriptOutcome outcome;
    platform::Bitmap shot; // the front window's client area at the end
};

BandRun RunAndShoot(const std::string& script) {
    const test_support::TempFolder folder("pelk-band");
    const std::string file = (folder / "shot.png").string();
    BandRun run{RunShellScript(script + "state\nshot " + file + "\n"), {}};
    if (auto bitmap = platform::read_png(file))
        run.shot = *bitmap;
    return run;
}

int DarkCyanPixels(const platform::Bitmap& shot, int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            count += shot.pixel(x, y) == DarkCyan;
    return count;
}

TEST(ChanceBand, LinesAcrossTheChartAtTheRangesEnds) {
    struct Case {
        const char* what;
        std::string script;
        std::vector<int> rows; // the band's lines
        int textX;
    };
    const Case cases[] = {
        // Min 19, Scale 14: 20 and 40 counts end at rows 341 and 61.
        {"frequency, 208 draws", Button(id_Frequency), {341, 61}, 60},
        // Min 0, Scale 66: the range 0..5 from the axis to the top of the tallest bars.
        {"frequency, 13 draws", Button(id_Frequency) + Button(id_Draws13), {355, 25}, 60},
        // Number 1 drawn 25 times, the others 0..6 times with it: Min 0, Scale 52.
        {"conjunction, number 1, 208 draws", Button(id_Conjunction), {355, 43}, 60},
        // 618 draws: 72..106 with Min 69 at 331/37 pixels a count.
        {"frequency chart, 618 draws", Button(id_FrequencyChart) + Button(id_View), {329, 24}, 330},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BandRun run = RunAndShoot(c.script + Key("C"));
        ASSERT_EQ(run.outcome.status, 0) << run.outcome.errors;
        ASSERT_EQ(run.shot.width(), 638);
        // Every dark cyan pixel of the chart below the text is on one of the lines, from x 41 up to 630.
        int onLines = 0;
        for (int row : c.rows) {
            EXPECT_EQ(DarkCyanPixels(run.shot, 41, row, 630, row + 1), 630 - 41) << row;
            EXPECT_NE(run.shot.pixel(630, row), DarkCyan) << row;
            onLines += 630 - 41;
        }
        EXPECT_EQ(DarkCyanPixels(run.shot, 0, 22, 638, 440), onLines);
        // The text at y 5, starting at its x.
        EXPECT_EQ(DarkCyanPixels(run.shot, 0, 5, c.textX, 21), 0);
        EXPECT_GT(DarkCyanPixels(run.shot, c.textX, 5, c.textX + 140, 21), 100);
    }
}

TEST(ChanceBand, NoBandWhereTheChosenNumberWasNotDrawn) {
    // Number 3 is not among the last 13 draws: no draws, so no count of the others to compare.
    BandRun off = RunAndShoot(Button(id_Conjunction) + Button(id_Draws13) + Click(3 * 16 + 50, 200));
    BandRun on =
        RunAndShoot(Button(id_Conjunction) + Button(id_Draws13) + Click(3 * 16 + 50, 200) + Key("C"));
    ASSERT_EQ(on.outcome.status, 0) << on.outcome.errors;
    EXPECT_NE(on.outcome.states.back().json.find(R"("tested_number":3,)"), std::string::npos);
    EXPECT_NE(on.outcome.states.back().json.find(R"("chance_band":true)"), std::string::npos);
    EXPECT_EQ(DarkCyanPixels(on.shot, 0, 0, 638, 440), 0);
    EXPECT_TRUE(on.shot == off.shot);
}

TEST(ChanceBand, TheKeyDoesNothingOutsideTheCountCharts) {
    const std::pair<const char*, std::string> cases[] = {
        {"main window", ""},
        {"regression analyzer", Button(id_Regression)},
        {"overdue chart", Button(id_Overdue)},
        {"chart date window", Button(id_FrequencyChart)},
        {"a help dialog over the frequency analyzer", Button(id_Frequency) + Menu(cm_HelpFrequency)},
    };
    for (const auto& [what, script] : cases) {
        ScriptOutcome run = RunShellScript(script + Key("C") + "state\n");
        ASSERT_EQ(run.status, 0) << what << ": " << run.errors;
        EXPECT_NE(run.states.back().json.find(R"("chance_band":false)"), std::string::npos) << what;
    }
    // The dialog's key left the chart behind it as it was.
    BandRun behind =
        RunAndShoot(Button(id_Frequency) + Menu(cm_HelpFrequency) + Key("C") + Button(platform::ButtonOk));
    EXPECT_EQ(DarkCyanPixels(behind.shot, 0, 0, 638, 440), 0);
}

} // namespace
