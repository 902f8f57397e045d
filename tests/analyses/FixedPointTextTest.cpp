#include "analyses/FixedPointText.h"

#include <gtest/gtest.h>

namespace {

struct FixedCase {
    double value;
    int decimals;
    const char* text;
};

TEST(FixedPointText, RoundsHalvesAwayFromZeroAtTheExactExpansion) {
    const FixedCase cases[] = {
        {0.0720216, 4, "0.0720"},
        {-0.346410, 4, "-0.3464"},
        {12.019, 2, "12.02"},
        {9.9996, 3, "10.000"}, // the carry runs through every digit
        {0.0, 2, "0.00"},
        {100.0, 2, "100.00"},
        // Exact halves round away from zero, where printf would round to even.
        {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"},
        {2.5, 0, "3"},
        // These are just below the half in binary, so they round down.
        {1.005, 2, "1.00"},
        {2.675, 2, "2.67"},
        // The sign stays when the value rounds to zero.
        {-0.00001, 2, "-0.00"},
        {-2.2e-16, 4, "-0.0000"},
        {3.1e-300, 3, "0.000"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(FixedPointText(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
}

} // namespace
