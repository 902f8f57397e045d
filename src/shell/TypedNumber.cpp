/*
 * Builds a number from typed digits; the one digit kept between calls decides whether the next one
 * starts a number or completes it.
 */
#include "shell/TypedNumber.h"

#include "data/Draw.h"

namespace {

std::optional<int> IfANumber(int value) {
    if (value < LowestNumber || value > HighestNumber)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<int> TypedNumber::Digit(int digit) {
    if (m_first) {
        const int value = *m_first * 10 + digit;
        // Cleared before the range check, so a rejected pair such as 36 leaves nothing waiting.
        m_first.reset();
        return IfANumber(value);
    }
    if (digit * 10 > HighestNumber)
        return digit;
    m_first = digit;
    return std::nullopt;
}

std::optional<int> TypedNumber::End() {
    const std::optional<int> first = m_first;
    m_first.reset();
    return first ? IfANumber(*first) : std::nullopt;
}
