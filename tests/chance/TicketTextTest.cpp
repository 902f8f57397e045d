/*
 * Checks ParseTicket from both sides: texts that must read as a ticket, and texts that must fail
 * with an exact reason. Each test walks a table of inputs beside their expected results.
 */
#include "chance/TicketText.h"

#include <gtest/gtest.h>

namespace {

TEST(TicketText, FiveDistinctNumbersInAnyOrder) {
    // Spaces, tabs and leading zeros are allowed around and in the numbers, and the ticket comes
    // back ascending whatever the order typed.
    const std::pair<const char*, Ticket> cases[] = {
        {"3,7,12,25,31", {3, 7, 12, 25, 31}},
        {"31, 25, 12, 7, 3", {3, 7, 12, 25, 31}},
        {" 35 ,1,\t2 , 34,  18 ", {1, 2, 18, 34, 35}},
        {"01,02,03,04,05", {1, 2, 3, 4, 5}},
    };
    for (const auto& [text, ticket] : cases) {
        base::Result<Ticket> reading = ParseTicket(text);
        ASSERT_TRUE(reading) << text << ": " << reading.error().reason;
        EXPECT_EQ(*reading, ticket) << text;
    }
}

TEST(TicketText, AnythingElseSaysWhatIsWrong) {
    // The wording depends on the kind of fault. Plain digits out of range are shown bare, even
    // when too long for an int; anything else is quoted, with control characters escaped. An empty
    // field is reported before the count, yet a blank text counts as no numbers.
    const std::pair<const char*, const char*> cases[] = {
        {"36,1,2,3,4", "36 is not a number from 1 to 35"},
        {"1,2,3,4,0", "0 is not a number from 1 to 35"},
        {"1,2,3,4,99999999999999999999", "99999999999999999999 is not a number from 1 to 35"},
        {"1,2,-3,4,5", "'-3' is not a number from 1 to 35"},
        {"1,2,x,4,5", "'x' is not a number from 1 to 35"},
        {"1,2,3.5,4,5", "'3.5' is not a number from 1 to 35"},
        {"1 2 3 4 5", "'1 2 3 4 5' is not a number from 1 to 35"},
        {"1,2,\x1b[2J,4,5", "'\\x1b[2J' is not a number from 1 to 35"},
        {"1,,2,3,4", "a number is missing beside a comma"},
        {"1,2,3,4,5,", "a number is missing beside a comma"},
        {"7,7,1,2,3", "7 appears twice"},
        {"7,7,7,2,3", "7 appears 3 times"},
        {"1,2,3,4", "five numbers wanted, 4 given"},
        {"1,2,3,4,5,6", "five numbers wanted, 6 given"},
        {"", "five numbers wanted, 0 given"},
        {"  ", "five numbers wanted, 0 given"},
    };
    for (const auto& [text, error] : cases) {
        base::Result<Ticket> reading = ParseTicket(text);
        ASSERT_FALSE(reading) << text;
        EXPECT_EQ(reading.error().reason, error) << text;
    }
}

} // namespace
