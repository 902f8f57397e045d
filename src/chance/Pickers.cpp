#include "chance/Pickers.h"

#include "stats/PerNumber.h"

#include <algorithm>
#include <numeric>

namespace {

enum class Best { Largest, Smallest };

// The five numbers of the best scores, ties to the smaller number, ascending.
Ticket FiveBest(const PerNumber<long>& score, Best best) {
    std::array<int, 35> numbers{};
    std::iota(numbers.begin(), numbers.end(), LowestNumber);
    std::stable_sort(numbers.begin(), numbers.end(), [&](int a, int b) {
        return best == Best::Largest ? score[a - 1] > score[b - 1] : score[a - 1] < score[b - 1];
    });
    Ticket ticket{};
    std::copy_n(numbers.begin(), ticket.size(), ticket.begin());
    std::sort(ticket.begin(), ticket.end());
    return ticket;
}

// Each number's count in the window, its draws weighted by `weight(j)`, j = 1..208 oldest first.
template <typename Weight> PerNumber<long> WeightedCounts(std::span<const Draw> window, Weight weight) {
    PerNumber<long> counts{};
    for (std::size_t d = 0; d < window.size(); ++d)
        for (auto n : window[d].numbers)
            counts[n - 1] += weight(static_cast<int>(d) + 1);
    return counts;
}

// The 'OVERDUE' chart's blocks of 104, 52, 26, 13 and 13 draws weigh 1/104, 2/52, 3/26, 4/13 and 5/7; these
// are those weights times 728, whole numbers.
long OverdueWeight(int j) {
    if (j <= 104)
        return 7;
    if (j <= 156)
        return 28;
    if (j <= 182)
        return 84;
    if (j <= 195)
        return 224;
    return 520;
}

// (i - 1) minus the last draw before i that holds the number, i - 1 when none does; found from the latest
// draw back, which seldom goes far.
PerNumber<long> CurrentGaps(std::span<const Draw> before) {
    PerNumber<long> gaps;
    gaps.fill(-1);
    int found = 0;
    for (std::size_t back = 0; back < before.size() && found < 35; ++back)
        for (auto n : before[before.size() - 1 - back].numbers)
            if (gaps[n - 1] < 0) {
                gaps[n - 1] = static_cast<long>(back);
                ++found;
            }
    for (long& gap : gaps)
        if (gap < 0)
            gap = static_cast<long>(before.size());
    return gaps;
}

} // namespace

namespace {

struct PickerWords {
    const char* name;
    const char* rule;
};

// In the order of Picker.
constexpr std::array<PickerWords, 6> Words{{
    {"hot", "the five drawn most in the last 208"},
    {"cold", "the five drawn least in the last 208"},
    {"overdue", "the five the 'OVERDUE' chart rates highest"},
    {"gap", "the five not drawn for longest"},
    {"rising", "the five steepest rising trend lines"},
    {"repeat", "the five numbers of the latest draw"},
}};

} // namespace

const char* PickerName(Picker picker) {
    return Words[static_cast<std::size_t>(picker)].name;
}

const char* PickerRule(Picker picker) {
    return Words[static_cast<std::size_t>(picker)].rule;
}

Ticket Pick(Picker picker, std::span<const Draw> before) {
    std::span<const Draw> window = before.last(PickerWindow);
    switch (picker) {
    case Picker::Hot:
        return FiveBest(WeightedCounts(window, [](int) { return 1L; }), Best::Largest);
    case Picker::Cold:
        return FiveBest(WeightedCounts(window, [](int) { return 1L; }), Best::Smallest);
    case Picker::Overdue:
        return FiveBest(WeightedCounts(window, OverdueWeight), Best::Smallest);
    case Picker::Gap:
        return FiveBest(CurrentGaps(before), Best::Largest);
    case Picker::Rising:
        // T = 2 sum j y_j - 209 c: each draw of the number adds 2j - 209.
        return FiveBest(WeightedCounts(window, [](int j) { return 2L * j - (PickerWindow + 1); }),
                        Best::Largest);
    case Picker::Repeat: {
        Ticket ticket{};
        std::copy(window.back().numbers.begin(), window.back().numbers.end(), ticket.begin());
        std::sort(ticket.begin(), ticket.end());
        return ticket;
    }
    }
    return {};
}
