#pragma once

#include <array>
#include <string>

// The date of every draw follows from its index alone: an even index is a Thursday, an odd one the Monday
// four days later, and each pair lies one week after the previous pair, starting Thursday 28 March 1991.

struct DrawDate {
    std::string weekday; // "Monday" or "Thursday"
    int day = 0;         // 1..31
    int month = 0;       // 1..12
    int year = 0;
};

extern const std::array<const char*, 7> DayNames;    // index 0 = "Sunday"
extern const std::array<const char*, 13> MonthNames; // index 1 = "January"; index 0 is empty
extern const char* const DayTemplate;                // " 1 2 ... 31", two characters a day

// Exact up to index 11366 (Thursday 25 February 2100).
DrawDate DateOfDraw(int drawIndex);

// Weekday of the first of the month, 1 = Sunday .. 7 = Saturday.
int FirstWeekday(int month, int year);

// Six rows of seven two-character cells, columns Sunday..Saturday; [row - 1][column - 1].
using MonthSheet = std::array<std::array<std::string, 7>, 6>;
MonthSheet MonthGrid(int month, int year);

std::string DayText(int day);
std::string DateText(const DrawDate& date);
std::string WideDateText(const DrawDate& date);
std::string PaddedDateText(const DrawDate& date);
std::string CentredDateText(const DrawDate& date);
std::string DrawSpanText(int drawIndex);
std::string MonthCaption(int month, int year);

// The ISO form (1991-03-28) used by the history file.
std::string IsoDateText(const DrawDate& date);
