/*
 * Checks the arithmetic that turns a draw index into a date, and the texts made from that date.
 * Draws fall alternately on Thursday and Monday, so the tests first pin chosen dates and then
 * compare a long run with std::chrono. The month tests cover the first weekday and the grid of
 * days, and the last ones fix the exact blanks and lengths of the texts. No state passes from one
 * test to another.
 */
#include "data/DrawCalendar.h"
#include "data/HistoryFile.h"

#include <array>
#include <chrono>
#include <gtest/gtest.h>
#include <iomanip>
#include <sstream>

namespace {

struct DrawDateCase {
    int drawIndex;
    const char* weekday;
    int day, month, year;
};

TEST(DrawCalendar, DateOfDrawFollowsThursdaysAndMondays) {
    // Chosen around year ends and leap days: three days after Monday 28 February 2000 is 2 March,
    // because that year has a 29th.
    const DrawDateCase cases[] = {
        {0, "Thursday", 28, 3, 1991},
        {1, "Monday", 1, 4, 1991},
        {2, "Thursday", 4, 4, 1991},
        {79, "Monday", 30, 12, 1991},
        {80, "Thursday", 2, 1, 1992},
        {96, "Thursday", 27, 2, 1992},
        {514, "Thursday", 29, 2, 1996},
        {617, "Monday", 24, 2, 1997},
        {618, "Thursday", 27, 2, 1997},
        {931, "Monday", 28, 2, 2000},
        {932, "Thursday", 2, 3, 2000},
        {11366, "Thursday", 25, 2, 2100},
        // 2100 is no leap year: the draw after the largest history is on the first of March.
        {11367, "Monday", 1, 3, 2100},
    };
    for (const auto& c : cases) {
        DrawDate date = DateOfDraw(c.drawIndex);
        EXPECT_EQ(date.weekday, c.weekday) << c.drawIndex;
        EXPECT_EQ(date.day, c.day) << c.drawIndex;
        EXPECT_EQ(date.month, c.month) << c.drawIndex;
        EXPECT_EQ(date.year, c.year) << c.drawIndex;
    }
}

// Every date the calendar serves, from draw 0 to the one after the largest history and well beyond, is a
// real date and the right one, as the standard library's own calendar counts from Thursday 28 March 1991:
// three and four days alternately, 2100 no leap year. The walk that reads and writes the history file dates
// each draw alike.
TEST(DrawCalendar, EveryDrawDateIsTheRealDate) {
    using namespace std::chrono;
    const sys_days first = 1991y / March / 28;
    DrawDateWalk walk;
    // Twice 11367 draws reach early 2209, so the run also crosses 2200, another century year
    // without a leap day.
    for (int k = 0; k <= 2 * MaximumHistoryDraws; ++k) {
        // Two draws take seven days, and an odd draw falls four days after the even one before it:
        // k = 3 gives 7 + 4 = 11 days, Monday 8 April 1991.
        const year_month_day real{first + days((k / 2) * 7 + (k % 2) * 4)};
        ASSERT_TRUE(real.ok());
        const DrawDate date = DateOfDraw(k);
        ASSERT_TRUE(year_month_day(year(date.year), month(date.month), day(date.day)).ok())
            << k << ": " << date.year << "-" << date.month << "-" << date.day;
        ASSERT_EQ(date.year, int(real.year())) << k;
        ASSERT_EQ(date.month, int(unsigned(real.month()))) << k;
        ASSERT_EQ(date.day, int(unsigned(real.day()))) << k;
        // c_encoding counts Sunday as 0, so DayNames must hold Monday at index 1 and Thursday at
        // index 4.
        ASSERT_EQ(date.weekday, DayNames[weekday(sys_days(real)).c_encoding()]) << k;

        std::ostringstream iso;
        iso << std::setfill('0') << std::setw(4) << int(real.year()) << '-' << std::setw(2)
            << unsigned(real.month()) << '-' << std::setw(2) << unsigned(real.day());
        ASSERT_EQ(walk.drawIndex(), k);
        ASSERT_EQ(walk.isoText(), iso.str()) << k;
        ASSERT_EQ(IsoDateText(date), iso.str()) << k;
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        ASSERT_EQ((std::array{walk.year(), walk.month(), walk.day()}),
                  (std::array{date.year, date.month, date.day}));
        // One step per round, after the comparisons: the walk starts at draw 0 and must stay level
        // with k.
        walk.next();
    }
}

TEST(DrawCalendar, FirstWeekdayOfMonth) {
    struct Case {
        int month, year, weekday;
    };
    // Weekdays count from Sunday as 1 to Saturday as 7: 1 March 1991 was a Friday, hence 6.
    const Case cases[] = {{3, 1991, 6}, {2, 1997, 7}, {1, 2000, 7},  {3, 2000, 4},
                          {3, 1900, 5}, {1, 2101, 7}, {12, 2399, 4}, {2, 2100, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(FirstWeekday(c.month, c.year), c.weekday) << c.month << "/" << c.year;
}

int DaysOnSheet(int month, int year) {
    int days = 0;
    for (const auto& row : MonthGrid(month, year))
        for (const auto& cell : row)
            if (cell != "  ")
                ++days;
    return days;
}

TEST(DrawCalendar, MonthGridPlacesTheDays) {
    // Rows run from Sunday, seven cells each. March 1991 starts in column 5, so the 28th is cell 5
    // + 27 = 32, which is row 4, column 4.
    MonthSheet march1991 = MonthGrid(3, 1991);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(march1991[0][k], "  ");
    EXPECT_EQ(march1991[0][5], " 1");
    EXPECT_EQ(march1991[0][6], " 2");
    EXPECT_EQ(march1991[4][4], "28");
    EXPECT_EQ(march1991[5][0], "31");
    for (int k = 1; k < 7; ++k)
        EXPECT_EQ(march1991[5][k], "  ");

    MonthSheet february1997 = MonthGrid(2, 1997);
    EXPECT_EQ(february1997[0][6], " 1");
    EXPECT_EQ(february1997[4][5], "28");
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(february1997[5][k], "  ");
}

TEST(DrawCalendar, FebruaryOnTheSheet) {
    const std::pair<int, int> cases[] = {{1992, 29}, {1996, 29}, {2000, 29},
                                         {1997, 28}, {2100, 28}, {2400, 28}};
    for (auto [year, days] : cases)
        EXPECT_EQ(DaysOnSheet(2, year), days) << year;
}

TEST(DrawCalendar, DateTexts) {
    EXPECT_EQ(DayText(1), " 1");
    EXPECT_EQ(DayText(31), "31");
    EXPECT_EQ(DateText(DateOfDraw(0)), "Thursday March 28, 1991");
    EXPECT_EQ(DateText(DateOfDraw(1)), "Monday April  1, 1991");
    EXPECT_EQ(WideDateText(DateOfDraw(617)), "Monday  February 24, 1997");
    EXPECT_EQ(DateText(DateOfDraw(46)), "Thursday September  5, 1991");
    EXPECT_EQ(DateText(DateOfDraw(46)).size(), 27u);
    EXPECT_EQ(PaddedDateText(DateOfDraw(46)), "Thursday September  5, 1991  ");

    std::string shortest = CentredDateText(DateOfDraw(11)); // "Monday May  6, 1991", 19 characters
    EXPECT_EQ(shortest.size(), 51u);
    EXPECT_EQ(shortest, std::string(16, ' ') + "Monday May  6, 1991" + std::string(16, ' '));
    // The total length varies with the text: these 24 characters with 13 blanks on each side make
    // 50, not 51.
    EXPECT_EQ(CentredDateText(DateOfDraw(617)).size(), 50u);

    // The bracket opens after 30 characters whatever the length of the date, and the count is the
    // draw index plus one.
    EXPECT_EQ(DrawSpanText(0), "Thursday March 28, 1991       (1 Draw)");
    EXPECT_EQ(DrawSpanText(617), "Monday February 24, 1997      (618 Draws)");
    EXPECT_EQ(IsoDateText(DateOfDraw(617)), "1997-02-24");
}

TEST(DrawCalendar, MonthCaptionIsCentredToThirty) {
    // An odd remainder rounds up on both sides: 9 characters leave 21, so 11 blanks each side make
    // 31. Only an even caption, such as the 14 characters of February, comes to exactly 30.
    EXPECT_EQ(MonthCaption(5, 1991), std::string(11, ' ') + "May  1991" + std::string(11, ' '));
    EXPECT_EQ(MonthCaption(9, 1991), std::string(8, ' ') + "September  1991" + std::string(8, ' '));
    EXPECT_EQ(MonthCaption(2, 1997).size(), 30u);
}

} // namespace
