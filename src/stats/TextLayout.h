#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The layout of the plain-text report: lines of at most StatsTextWidth.

// The widest line of the plain-text report.
inline constexpr std::size_t StatsTextWidth = 100;

// The Windows program formats with MinGW's own printf, which is C99's, not the Windows runtime's that GCC
// checks "printf" formats against there.
#ifdef __MINGW_PRINTF_FORMAT
std::string Printf(const char* format, ...) __attribute__((format(__MINGW_PRINTF_FORMAT, 1, 2)));
#else
std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
#endif

// Fixed decimals while they show the value, else the exponent form: tiny probabilities matter most. A
// probability too small for a double comes out as 0, which must not read as "impossible". At most 8
// characters.
std::string ProbabilityText(double p);

// Words filled into lines, the first line starting with `first` and the others with `rest`.
std::string Paragraph(const std::string& text, const std::string& first = "", const std::string& rest = "");

// A row that ends in a list: the items follow `head`, separated by commas, and continue on lines indented
// to the list's column when they do not fit.
std::string RowWithList(const std::string& head, const std::vector<std::string>& items);

// "3, 7, 12".
std::string NumberList(const std::vector<int>& numbers);

// A share of `runs` simulated runs as ProbabilityText gives it; a share of none reads "<" 1/runs, for it
// shows only that the chance is smaller than one run in all.
std::string SimulatedShareText(double share, int runs);
