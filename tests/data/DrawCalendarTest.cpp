#include "DrawCalendar.h"

#include <gtest/gtest.h>

namespace {

struct DrawDateCase {
    int drawIndex;
    const char* weekday;
    int day, month, year;
};

TEST(DrawCalendar, DateOfDrawFollowsThursdaysAndMondays) {
    const DrawDateCase cases[] = {
        {0, "Thursday", 28, 3, 1991},   {1, "Monday", 1, 4, 1991},     {2, "Thursday", 4, 4, 1991},
        {79, "Monday", 30, 12, 1991},   {80, "Thursday", 2, 1, 1992},  {96, "Thursday", 27, 2, 1992},
        {514, "Thursday", 29, 2, 1996}, {617, "Monday", 24, 2, 1997},  {618, "Thursday", 27, 2, 1997},
        {931, "Monday", 28, 2, 2000},   {932, "Thursday", 2, 3, 2000}, {11366, "Thursday", 25, 2, 2100},
    };
    for (const auto& c : cases) {
        DrawDate date = DateOfDraw(c.drawIndex);
        EXPECT_EQ(date.weekday, c.weekday) << c.drawIndex;
        EXPECT_EQ(date.day, c.day) << c.drawIndex;
        EXPECT_EQ(date.month, c.month) << c.drawIndex;
        EXPECT_EQ(date.year, c.year) << c.drawIndex;
    }
}

// Every draw up to the last exact one is three or four days after the one before it, on the right weekday.
TEST(DrawCalendar, DateOfDrawNeverSkipsADay) {
    auto dayNumber = [](const DrawDate& d) {
        // Days since 1 March of year 0, proleptic Gregorian.
        int y = d.month < 3 ? d.year - 1 : d.year;
        int m = d.month < 3 ? d.month + 9 : d.month - 3;
        return 365 * y + y / 4 - y / 100 + y / 400 + (153 * m + 2) / 5 + d.day - 1;
    };
    int previous = dayNumber(DateOfDraw(0));
    for (int k = 1; k <= 11366; ++k) {
        int current = dayNumber(DateOfDraw(k));
        ASSERT_EQ(current - previous, k % 2 == 1 ? 4 : 3) << k;
        previous = current;
    }
}

TEST(DrawCalendar, FirstWeekdayOfMonth) {
    struct Case {
        int month, year, weekday;
    };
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
    EXPECT_EQ(CentredDateText(DateOfDraw(617)).size(), 50u);

    EXPECT_EQ(DrawSpanText(0), "Thursday March 28, 1991       (1 Draw)");
    EXPECT_EQ(DrawSpanText(617), "Monday February 24, 1997      (618 Draws)");
    EXPECT_EQ(IsoDateText(DateOfDraw(617)), "1997-02-24");
}

TEST(DrawCalendar, MonthCaptionIsCentredToThirty) {
    EXPECT_EQ(MonthCaption(5, 1991), std::string(11, ' ') + "May  1991" + std::string(11, ' '));
    EXPECT_EQ(MonthCaption(9, 1991), std::string(8, ' ') + "September  1991" + std::string(8, ' '));
    EXPECT_EQ(MonthCaption(2, 1997).size(), 30u);
}

} // namespace
