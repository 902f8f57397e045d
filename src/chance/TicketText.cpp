/*
 * Reads a ticket from comma-separated text: split, trim, convert, then check the set as a whole.
 * The first problem found is the one reported, in the order bad item, wrong count, repeated
 * number.
 */
#include "chance/TicketText.h"

#include "base/QuotedBytes.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace {

std::string_view Trimmed(std::string_view text) {
    const char* blanks = " \t";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Empty items are kept, so "1,,2" gives three and a trailing comma gives an empty last one, which
// ReadNumber then reports.
std::vector<std::string_view> Items(std::string_view text) {
    std::vector<std::string_view> items;
    for (;;) {
        std::size_t comma = text.find(',');
        items.push_back(Trimmed(text.substr(0, comma)));
        if (comma == std::string_view::npos)
            return items;
        text.remove_prefix(comma + 1);
    }
}

// A number 1..35, or the line that says why the item is none.
base::Result<int> ReadNumber(std::string_view item) {
    if (item.empty())
        return base::Failure{"a number is missing beside a comma"};
    int number = 0;
    auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), number);
    // from_chars stops at the first character it cannot use, so "7x" reads 7 but ends early and is
    // not whole.
    bool whole = error == std::errc{} && end == item.data() + item.size();
    bool digits = std::all_of(item.begin(), item.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (whole && number >= LowestNumber && number <= HighestNumber)
        return number;
    // Digits alone are shown as typed, even when too large for an int; anything else, such as "-5"
    // or "7x", is quoted.
    if (digits)
        return base::Failure{std::string(item) + " is not a number from 1 to 35"};
    return base::Failure{base::QuotedBytes(item) + " is not a number from 1 to 35"};
}

} // namespace

base::Result<Ticket> ParseTicket(std::string_view text) {
    // Blank text counts as no items, so the message is that 0 were given, not that a number is
    // missing.
    std::vector<std::string_view> items =
        Trimmed(text).empty() ? std::vector<std::string_view>{} : Items(text);
    std::vector<int> numbers;
    for (std::string_view item : items) {
        base::Result<int> number = ReadNumber(item);
        if (!number)
            return number.error();
        numbers.push_back(*number);
    }
    if (numbers.size() != NumbersPerDraw)
        return base::Failure{"five numbers wanted, " + std::to_string(numbers.size()) + " given"};
    std::sort(numbers.begin(), numbers.end());
    for (std::size_t i = 0; i < numbers.size();) {
        // Sorting puts equal numbers side by side: for 3, 3, 3, 8, 9 the run from i = 0 ends at 3,
        // so 3 appears 3 times.
        std::size_t same = std::upper_bound(numbers.begin() + i, numbers.end(), numbers[i]) - numbers.begin();
        if (same - i > 1) {
            const std::size_t times = same - i;
            return base::Failure{std::to_string(numbers[i]) + " appears " +
                                 (times == 2 ? std::string("twice") : std::to_string(times) + " times")};
        }
        i = same;
    }
    Ticket ticket{};
    std::copy(numbers.begin(), numbers.end(), ticket.begin());
    return ticket;
}
