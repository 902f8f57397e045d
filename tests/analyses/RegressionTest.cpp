#include "Regression.h"
#include "FixedPointText.h"

#include <gtest/gtest.h>

namespace {

class Regression : public ::testing::Test {
  protected:
    void SetUp() override { m_history.LoadHistory(); }
    DrawHistory m_history;
};

struct RowCase {
    int number;
    int window;
    int drawings;
    const char* correlation;
    const char* determination;
    const char* factor;
    const char* frequency;
    RegressionPoint left;
    RegressionPoint right;
};

TEST_F(Regression, RowsOfTheBuiltInHistory) {
    const RowCase cases[] = {
        {1, 1, 25, "0.0720  ", "{0.519 %}", "0.39   ", "12.02%", {9, 319}, {629, 297}},
        {1, 2, 15, "0.0971  ", "{0.943 %}", "1.14   ", "14.42%", {321, 295}, {629, 263}},
        {1, 3, 9, "0.1710  ", "{2.926 %}", "4.31   ", "17.31%", {477, 290}, {629, 229}},
        // The intercept is negative; truncating 270 times it towards zero puts the left end at 342.
        {1, 4, 6, "0.3773  ", "{14.237%}", "21.20  ", "23.08%", {555, 342}, {629, 195}},
        {1, 5, 5, "0.3381  ", "{11.429%}", "43.96  ", "38.46%", {594, 316}, {629, 161}},
        {3, 4, 2, "-0.3464 ", "{12.000%}", "-12.31 ", "7.69 %", {555, 110}, {629, 195}},
        // Not drawn at all: no correlation, and a flat line.
        {3, 5, 0, "--.---  ", "{--.---%}", "0.00   ", "0.00 %", {594, 161}, {629, 161}},
        // Drawn, yet the sums cancel to a flat line in exact arithmetic; the floating-point remainder,
        // positive for number 6 and negative for number 30, keeps its sign in the texts.
        {6, 5, 4, "0.0000  ", "{0.000 %}", "0.00   ", "30.77%", {594, 161}, {629, 161}},
        {30, 5, 3, "-0.0000 ", "{0.000 %}", "-0.00  ", "23.08%", {594, 161}, {629, 161}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE("number " + std::to_string(c.number) + ", window " + std::to_string(c.window));
        RegressionRow row = ComputeRegression(m_history, c.number, c.window);
        EXPECT_EQ(row.drawings, c.drawings);
        EXPECT_EQ(row.correlationText, c.correlation);
        EXPECT_EQ(row.determinationText, c.determination);
        EXPECT_EQ(row.factorText, c.factor);
        EXPECT_EQ(row.frequencyText, c.frequency);
        EXPECT_EQ(row.lineLeft, c.left);
        EXPECT_EQ(row.lineRight, c.right);
    }
}

TEST_F(Regression, NegativeInterceptOfNumberOneOver26Draws) {
    EXPECT_EQ(FixedPointText(ComputeRegression(m_history, 1, 4).intercept, 4), "-0.0554");
}

} // namespace
