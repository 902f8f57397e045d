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
std::string ReadNumber(std::string_view item, int& number) {
    if (item.empty())
        return "a number is missing beside a comma";
    auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), number);
    bool whole = error == std::errc{} && end == item.data() + item.size();
    bool digits = std::all_of(item.begin(), item.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (whole && number >= LowestNumber && number <= HighestNumber)
        return {};
    if (digits)
        return std::string(item) + " is not a number from 1 to 35";
    return base::QuotedBytes(item) + " is not a number from 1 to 35";
}

} // namespace

TicketReading ParseTicket(std::string_view text) {
    TicketReading reading;
    std::vector<std::string_view> items =
        Trimmed(text).empty() ? std::vector<std::string_view>{} : Items(text);
    std::vector<int> numbers;
    for (std::string_view item : items) {
        int number = 0;
        reading.error = ReadNumber(item, number);
        if (!reading.error.empty())
            return reading;
        numbers.push_back(number);
    }
    if (numbers.size() != NumbersPerDraw) {
        reading.error = "five numbers wanted, " + std::to_string(numbers.size()) + " given";
        return reading;
    }
    std::sort(numbers.begin(), numbers.end());
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t same = std::upper_bound(numbers.begin() + i, numbers.end(), numbers[i]) - numbers.begin();
        if (same - i > 1) {
            const std::size_t times = same - i;
            reading.error = std::to_string(numbers[i]) + " appears " +
                            (times == 2 ? std::string("twice") : std::to_string(times) + " times");
            return reading;
        }
        i = same;
    }
    std::copy(numbers.begin(), numbers.end(), reading.ticket.begin());
    return reading;
}
