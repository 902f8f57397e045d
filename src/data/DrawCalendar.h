#pragma once

#include <array>
#include <cstring>
#include <string>
#include <string_view>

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

// The real date of any index from 0 on.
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
inline constexpr std::size_t IsoDateLength = 10;
std::string IsoDateText(const DrawDate& date);

// The draw dates one after another from the first draw, a few steps a draw where DateOfDraw walks from 1991:
// the history file is read and written in one pass with it. It dates every index as DateOfDraw does.
class DrawDateWalk {
  public:
    int drawIndex() const { return m_drawIndex; }
    int day() const { return m_day; }
    int month() const { return m_month; }
    int year() const { return m_year; }
    // The ISO form of the current date, IsoDateLength characters.
    std::string_view isoText() const { return {m_iso.data(), m_iso.size()}; }

    // A Thursday draw is followed by the Monday four days later, a Monday draw by the Thursday three days
    // later. Inline, for it runs once a line.
    void next() {
        m_day += (m_drawIndex & 1) == 0 ? 4 : 3;
        m_drawIndex += 1;
        if (m_day > m_monthLength) {
            turnTheMonth();
            return;
        }
        std::memcpy(&m_iso[8], &DayDigits[2 * m_day], 2);
    }

  private:
    // "00" to "31", the two digits of each day of a month.
    static constexpr char DayDigits[] = "00010203040506070809101112131415161718192021222324252627282930"
                                        "31";
    void turnTheMonth();

    int m_drawIndex = 0;
    int m_day = 28;
    int m_month = 3;
    int m_year = 1991;
    int m_monthLength = 31;
    std::array<char, IsoDateLength> m_iso{'1', '9', '9', '1', '-', '0', '3', '-', '2', '8'};
};
