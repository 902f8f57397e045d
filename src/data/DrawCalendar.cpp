#include "data/DrawCalendar.h"

const std::array<const char*, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                             "Thursday", "Friday", "Saturday"};

const std::array<const char*, 13> MonthNames = {"",        "January",  "February", "March",  "April",
                                                "May",     "June",     "July",     "August", "September",
                                                "October", "November", "December"};

const char* const DayTemplate = " 1 2 3 4 5 6 7 8 910111213141516171819202122232425262728293031";

namespace {

using MonthLengths = std::array<int, 13>;

constexpr MonthLengths MonthDays = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The dates of the draws are the real calendar's: every fourth year is a leap year but the century years,
// of which every fourth one is (2000 is, 2100 is not).
bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DrawWalkFebruary(int year) {
    return IsLeapYear(year) ? 29 : 28;
}

// The days from the end of February of `year` to the end of February of the next year.
int DaysToNextFebruaryEnd(int year) {
    return IsLeapYear(year + 1) ? 366 : 365;
}

// The month sheet uses the common rule, with 2000 as its one exception among century years: the real
// calendar's up to 2399.
bool IsSheetLeapYear(int year) {
    return year == 2000 || (year % 4 == 0 && year % 100 != 0);
}

int DrawWalkMonthDays(int month, int year) {
    return month == 2 ? DrawWalkFebruary(year) : MonthDays[month];
}

// Writes `value` as `width` decimal digits, with leading zeros, ending just before `end`.
template <int Width> void WriteDigits(char* end, int value) {
    for (int i = 0; i < Width; ++i) {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

void WriteIsoDate(char* text, int year, int month, int day) {
    WriteDigits<4>(text + 4, year);
    text[4] = '-';
    WriteDigits<2>(text + 7, month);
    text[7] = '-';
    WriteDigits<2>(text + 10, day);
}

template <typename Widen> std::string WidenWhileShorter(std::string text, std::size_t length, Widen widen) {
    while (text.size() < length)
        text = widen(text);
    return text;
}

std::string Centred(std::string text, std::size_t length) {
    return WidenWhileShorter(std::move(text), length, [](const std::string& t) { return " " + t + " "; });
}

std::string DateTextWithGap(const DrawDate& date, const char* gap) {
    return date.weekday + gap + MonthNames[date.month] + " " + DayText(date.day) + ", " +
           std::to_string(date.year);
}

} // namespace

DrawDate DateOfDraw(int drawIndex) {
    MonthLengths monthDays = MonthDays;
    int d = (drawIndex / 2) * 7 + 28;
    int m = 3;
    int y = 1991;
    const char* weekday = "Thursday";
    if (drawIndex % 2 == 1) {
        weekday = "Monday";
        d += 4;
    }
    // Whole years first, each as long as the real calendar makes it, then the months of the last one.
    while (d > DaysToNextFebruaryEnd(y)) {
        d -= DaysToNextFebruaryEnd(y);
        y += 1;
    }
    do {
        monthDays[2] = DrawWalkFebruary(y);
        if (d > monthDays[m]) {
            d -= monthDays[m];
            m += 1;
        }
        if (m > 12) {
            m = 1;
            y += 1;
            monthDays[2] = 28;
        }
    } while (d > monthDays[m]);
    return {weekday, d, m, y};
}

int FirstWeekday(int month, int year) {
    int y2 = year;
    int m2 = month;
    if (m2 < 3) {
        y2 -= 1;
        m2 += 12;
    }
    int f = y2 > 2000 ? 1 : 0;
    int a = static_cast<int>((m2 - 2) * 2.59);
    int b = static_cast<int>((y2 - 2000) * 0.01);
    int e = static_cast<int>(y2 * 1.25);
    int s = e - f * b + a;
    return s - (s / 7) * 7 + 1;
}

MonthSheet MonthGrid(int month, int year) {
    int w = FirstWeekday(month, year);
    int length = month == 2 ? (IsSheetLeapYear(year) ? 29 : 28) : MonthDays[month];
    std::string sheet = std::string(14, ' ') + std::string(DayTemplate, 2 * length) + std::string(28, ' ');
    MonthSheet grid;
    for (int r = 1; r <= 6; ++r) {
        for (int k = 1; k <= 7; ++k) {
            int i = 7 * r + k - w - 6;
            grid[r - 1][k - 1] = sheet.substr(2 * i + 13 - 1, 2);
        }
    }
    return grid;
}

std::string DayText(int day) {
    return std::string(DayTemplate + 2 * day - 2, 2);
}

std::string DateText(const DrawDate& date) {
    return DateTextWithGap(date, " ");
}

std::string WideDateText(const DrawDate& date) {
    return DateTextWithGap(date, "  ");
}

std::string PaddedDateText(const DrawDate& date) {
    return WidenWhileShorter(DateText(date), 29, [](const std::string& t) { return t + " "; });
}

std::string CentredDateText(const DrawDate& date) {
    return Centred(DateText(date), 50);
}

std::string DrawSpanText(int drawIndex) {
    return PaddedDateText(DateOfDraw(drawIndex)) + " (" + std::to_string(drawIndex + 1) +
           (drawIndex == 0 ? " Draw)" : " Draws)");
}

std::string MonthCaption(int month, int year) {
    return Centred(std::string(MonthNames[month]) + "  " + std::to_string(year), 30);
}

std::string IsoDateText(const DrawDate& date) {
    std::string text(IsoDateLength, ' ');
    WriteIsoDate(text.data(), date.year, date.month, date.day);
    return text;
}

// The day is past the month's end: the next month, and the next year after December. Only the digits that
// change are written.
void DrawDateWalk::turnTheMonth() {
    m_day -= m_monthLength;
    m_month += 1;
    if (m_month > 12) {
        m_month = 1;
        m_year += 1;
        WriteDigits<4>(m_iso.data() + 4, m_year);
    }
    m_monthLength = DrawWalkMonthDays(m_month, m_year);
    WriteDigits<2>(m_iso.data() + 7, m_month);
    std::memcpy(&m_iso[8], &DayDigits[2 * m_day], 2);
}
