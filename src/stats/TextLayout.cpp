/*
 * Formats figures and breaks text into lines for the report. Paragraph and RowWithList fill lines
 * in the same way: they add to a current line and, when the next word or item would take it past
 * StatsTextWidth, put it out and start another.
 */
#include "stats/TextLayout.h"

#include <cstdarg>
#include <cstdio>
#include <sstream>

std::string Printf(const char* format, ...) {
    va_list args, again;
    va_start(args, format);
    // The measuring call uses up args, so the writing call needs a copy of its own.
    va_copy(again, args);
    std::string text(static_cast<std::size_t>(std::vsnprintf(nullptr, 0, format, args)), '\0');
    // The extra 1 is for the closing null, which lands on the string's own terminator.
    std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    va_end(args);
    return text;
}

std::string ProbabilityText(double p) {
    if (p == 0)
        return "<1e-300";
    return p >= 0.0001 ? Printf("%.4f", p) : Printf("%.1e", p);
}

std::string Paragraph(const std::string& text, const std::string& first, const std::string& rest) {
    std::istringstream words(text);
    std::string out, line = first, word;
    std::size_t start = first.size();
    while (words >> word) {
        // A line that holds no word yet is not broken, so a word wider than the line goes over the
        // width without an empty line before it.
        if (line.size() > start && line.size() + 1 + word.size() > StatsTextWidth) {
            out += line + "\n";
            line = rest;
            start = rest.size();
        }
        line += (line.size() > start ? " " : "") + word;
    }
    return out + line + "\n";
}

std::string RowWithList(const std::string& head, const std::vector<std::string>& items) {
    if (items.empty())
        return head + "none\n";
    std::string out, line = head;
    const std::string indent(head.size(), ' ');
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The comma is part of the item, so it counts toward the width.
        std::string item = items[i] + (i + 1 < items.size() ? "," : "");
        if (line.size() > head.size() && line.size() + 1 + item.size() > StatsTextWidth) {
            out += line + "\n";
            line = indent;
        }
        line += (line.size() > head.size() ? " " : "") + item;
    }
    return out + line + "\n";
}

std::string NumberList(const std::vector<int>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        text += (i ? ", " : "") + std::to_string(numbers[i]);
    return text;
}

std::string SimulatedShareText(double share, int runs) {
    return share == 0 ? "<" + ProbabilityText(1.0 / runs) : ProbabilityText(share);
}
