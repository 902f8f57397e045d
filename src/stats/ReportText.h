#pragma once

#include <string>
#include <vector>

// The pieces of the plain-text reports: formatted figures, paragraphs and rows that end in lists, in lines of
// at most ReportTextWidth characters.
inline constexpr std::size_t ReportTextWidth = 100;

std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Fixed decimals while they show the value, else the exponent form: tiny probabilities matter most. A
// probability too small for a double comes out as 0, which must not read as "impossible". At most 8
// characters.
std::string ProbabilityText(double p);

// Words filled into lines of at most ReportTextWidth.
std::string Paragraph(const std::string& text);

// A row that ends in a list: the items follow `head`, separated by commas, and continue on lines indented
// to the list's column when they do not fit; "none" for no item.
std::string RowWithList(const std::string& head, const std::vector<std::string>& items);

// "3, 7, 12".
std::string NumberList(const std::vector<int>& numbers);
