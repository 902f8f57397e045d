#include "data/HistoryChange.h"

#include "data/DrawCalendar.h"

#include <algorithm>
#include <vector>

namespace {

std::string DateOf(std::size_t drawIndex) {
    return IsoDateText(DateOfDraw(static_cast<int>(drawIndex)));
}

// The draws of the indexes given, all of them in one phrase: "the draw of D is ...", "the draws of D1 and
// D2 are ...", "N draws are ..., from D1 to D2" for a run of draws, "between D1 and D2" for others.
std::string Draws(const std::vector<std::size_t>& indexes, const std::string& what) {
    if (indexes.size() == 1)
        return "the draw of " + DateOf(indexes[0]) + " is " + what;
    if (indexes.size() == 2)
        return "the draws of " + DateOf(indexes[0]) + " and " + DateOf(indexes[1]) + " are " + what;
    const bool run = indexes.back() - indexes.front() + 1 == indexes.size();
    return std::to_string(indexes.size()) + " draws are " + what + (run ? ", from " : ", between ") +
           DateOf(indexes.front()) + (run ? " to " : " and ") + DateOf(indexes.back());
}

std::vector<std::size_t> Span(std::size_t from, std::size_t to) {
    std::vector<std::size_t> indexes;
    for (std::size_t k = from; k < to; ++k)
        indexes.push_back(k);
    return indexes;
}

} // namespace

std::string HistoryChangeText(std::span<const Draw> before, std::span<const Draw> after) {
    std::vector<std::string> parts;
    if (before.size() > after.size())
        parts.push_back(Draws(Span(after.size(), before.size()), "not in the new file"));
    if (after.size() > before.size())
        parts.push_back(Draws(Span(before.size(), after.size()), "new"));
    std::vector<std::size_t> changed;
    for (std::size_t k = 0; k < std::min(before.size(), after.size()); ++k)
        if (before[k] != after[k])
            changed.push_back(k);
    if (!changed.empty())
        parts.push_back(Draws(changed, "changed"));
    if (parts.empty())
        return "the same draws";
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : "; ") + part;
    return text;
}
