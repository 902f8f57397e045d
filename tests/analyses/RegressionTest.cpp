#include "analyses/Regression.h"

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

// The rows of numbers 1 and 3 stand in the table of the built-in history's figures.
TEST_F(Regression, RowsWhoseSumsCancel) {
    const RowCase cases[] = {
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

} // namespace
