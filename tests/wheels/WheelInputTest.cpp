// The pool and the guarantee as a user types them, and the one line that says what is wrong.

#include "wheels/WheelGuarantee.h"

#include <gtest/gtest.h>

namespace {

// Feeds the parsers behind --wheel and --guarantee both accepted and refused texts. Good texts are
// compared by the value they yield, bad ones by their whole error message, so rewording a message
// in either parser means changing it here too. A good pool comes back sorted, and its limit of 20
// numbers is inclusive.
TEST(WheelInput, GoodPoolsComeAscending) {
    base::Result<std::vector<int>> pool = ParseWheelPool("35,1,7,12,3,20");
    ASSERT_TRUE(pool) << pool.error().reason;
    EXPECT_EQ(*pool, (std::vector<int>{1, 3, 7, 12, 20, 35}));
    EXPECT_EQ(ParseWheelPool("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20")->size(), 20u);
}

// Six entries with 5 twice get the duplicate message, so repeats still count towards the size. -1
// is read as a number out of range, while an empty entry, a space or a letter spoils the whole
// text.
TEST(WheelInput, BadPoolsSayWhatIsWrong) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"1,2,3,4,5", "--wheel needs 6 to 20 numbers, not 5"},
        {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21", "--wheel needs 6 to 20 numbers, not 21"},
        {"1,2,3,4,5,36", "--wheel takes numbers from 1 to 35, not 36"},
        {"0,1,2,3,4,5", "--wheel takes numbers from 1 to 35, not 0"},
        {"1,2,3,4,5,5", "--wheel takes each number once, and 5 is there twice"},
        {"1,2,3,,4,5,6", "--wheel needs numbers from 1 to 35 separated by commas, not '1,2,3,,4,5,6'"},
        {"1,2,3,4,5,6,", "--wheel needs numbers from 1 to 35 separated by commas, not '1,2,3,4,5,6,'"},
        {"1 2 3 4 5 6", "--wheel needs numbers from 1 to 35 separated by commas, not '1 2 3 4 5 6'"},
        {"1,2,3,4,5,x", "--wheel needs numbers from 1 to 35 separated by commas, not '1,2,3,4,5,x'"},
        {"-1,2,3,4,5,6", "--wheel takes numbers from 1 to 35, not -1"},
    };
    for (const Case& c : cases) {
        base::Result<std::vector<int>> pool = ParseWheelPool(c.text);
        ASSERT_FALSE(pool) << c.text;
        EXPECT_EQ(pool.error().reason, c.error) << c.text;
    }
}

TEST(WheelInput, Guarantees) {
    EXPECT_EQ(*ParseWheelGuarantee("3if4"), (WheelGuarantee{3, 4}));
    EXPECT_EQ(*ParseWheelGuarantee("2if2"), (WheelGuarantee{2, 2}));
    EXPECT_EQ(*ParseWheelGuarantee("5if5"), (WheelGuarantee{5, 5}));
    // T above M (4if3), T below 2 (1if2) and M above 5 (2if6) share one message with misshapen
    // texts.
    for (const char* bad :
         {"4if3", "1if2", "2if6", "6if6", "3of4", "3if", "if4", "3if4x", "34", "", "3 if 4"})
        EXPECT_EQ(ParseWheelGuarantee(bad).error().reason,
                  std::string("--guarantee needs TifM with 2 <= T <= M <= 5 (as in 3if4), not '") + bad +
                      "'");
}

} // namespace
