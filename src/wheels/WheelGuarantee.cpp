/*
 * Reads the pool and the guarantee from text. Both parsers accept a number only if it fills its
 * whole piece of the text, and return either a value within the limits or a failure message that
 * names the option.
 */
#include "wheels/WheelGuarantee.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

std::optional<int> ParseNumber(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit and still succeeds, so the end is
    // compared too: "12x" and "3 " are refused. A minus sign is read, and the callers' range tests
    // turn the negative value down.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

} // namespace

base::Result<std::vector<int>> ParseWheelPool(std::string_view text) {
    std::vector<int> pool;
    auto fail = [](std::string error) {
        return base::Result<std::vector<int>>(base::Failure{"--wheel " + std::move(error)});
    };
    for (std::size_t start = 0;;) {
        // Without a further comma find gives npos, which min turns into the end of the text.
        std::size_t comma = std::min(text.find(',', start), text.size());
        std::string_view item = text.substr(start, comma - start);
        std::optional<int> number = ParseNumber(item);
        if (!number)
            return fail("needs numbers from 1 to 35 separated by commas, not " + Quoted(text));
        if (*number < 1 || *number > WheelNumbers)
            return fail("takes numbers from 1 to 35, not " + std::to_string(*number));
        if (std::find(pool.begin(), pool.end(), *number) != pool.end())
            return fail("takes each number once, and " + std::to_string(*number) + " is there twice");
        pool.push_back(*number);
        if (comma == text.size())
            break;
        // After a trailing comma start equals the text's size, so the next item is empty and the
        // pool is refused.
        start = comma + 1;
    }
    int size = static_cast<int>(pool.size());
    if (size < SmallestPool || size > LargestPool)
        return fail("needs 6 to 20 numbers, not " + std::to_string(size));
    std::sort(pool.begin(), pool.end());
    return pool;
}

base::Result<WheelGuarantee> ParseWheelGuarantee(std::string_view text) {
    std::size_t split = text.find("if");
    std::optional<int> t =
        split == std::string_view::npos ? std::nullopt : ParseNumber(text.substr(0, split));
    std::optional<int> m =
        split == std::string_view::npos ? std::nullopt : ParseNumber(text.substr(split + 2));
    // The values are read only once both are known to be there. "3if4" splits at 1 into 3 and 4,
    // while "4if3" fails because T exceeds M.
    if (!t || !m || *t < 2 || *t > *m || *m > TicketSize)
        return base::Failure{"--guarantee needs TifM with 2 <= T <= M <= 5 (as in 3if4), not " +
                             Quoted(text)};
    return WheelGuarantee{*t, *m};
}
