#include "wheels/WheelGuarantee.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

std::optional<int> ParseNumber(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

} // namespace

ParsedPool ParseWheelPool(std::string_view text) {
    ParsedPool parsed;
    auto fail = [&](std::string error) {
        parsed.pool.clear();
        parsed.error = "--wheel " + std::move(error);
        return parsed;
    };
    for (std::size_t start = 0;;) {
        std::size_t comma = std::min(text.find(',', start), text.size());
        std::string_view item = text.substr(start, comma - start);
        std::optional<int> number = ParseNumber(item);
        if (!number)
            return fail("needs numbers from 1 to 35 separated by commas, not " + Quoted(text));
        if (*number < 1 || *number > WheelNumbers)
            return fail("takes numbers from 1 to 35, not " + std::to_string(*number));
        if (std::find(parsed.pool.begin(), parsed.pool.end(), *number) != parsed.pool.end())
            return fail("takes each number once, and " + std::to_string(*number) + " is there twice");
        parsed.pool.push_back(*number);
        if (comma == text.size())
            break;
        start = comma + 1;
    }
    int size = static_cast<int>(parsed.pool.size());
    if (size < SmallestPool || size > LargestPool)
        return fail("needs 6 to 20 numbers, not " + std::to_string(size));
    std::sort(parsed.pool.begin(), parsed.pool.end());
    return parsed;
}

ParsedGuarantee ParseWheelGuarantee(std::string_view text) {
    ParsedGuarantee parsed;
    std::size_t split = text.find("if");
    std::optional<int> t =
        split == std::string_view::npos ? std::nullopt : ParseNumber(text.substr(0, split));
    std::optional<int> m =
        split == std::string_view::npos ? std::nullopt : ParseNumber(text.substr(split + 2));
    if (!t || !m || *t < 2 || *t > *m || *m > TicketSize) {
        parsed.error = "--guarantee needs TifM with 2 <= T <= M <= 5 (as in 3if4), not " + Quoted(text);
        return parsed;
    }
    parsed.guarantee = {*t, *m};
    return parsed;
}
