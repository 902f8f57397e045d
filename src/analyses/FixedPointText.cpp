#include "analyses/FixedPointText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

std::string FixedPointText(double value, int decimals) {
    // A double's decimal expansion ends at the digit of its lowest mantissa bit, so printing that many
    // decimals writes it exactly and the rounding below sees every digit.
    double magnitude = std::fabs(value);
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    int exactDecimals = std::max(decimals + 1, std::numeric_limits<double>::digits - exponent);
    std::string expansion(std::numeric_limits<double>::max_exponent10 + exactDecimals + 3, '\0');
    auto written = std::to_chars(expansion.data(), expansion.data() + expansion.size(), magnitude,
                                 std::chars_format::fixed, exactDecimals);
    expansion.resize(written.ptr - expansion.data());

    std::size_t point = expansion.find('.');
    std::string digits = expansion.substr(0, point) + expansion.substr(point + 1, decimals);
    if (expansion[point + 1 + decimals] >= '5') {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    std::string text = value < 0 ? "-" : "";
    text += digits.substr(0, digits.size() - decimals);
    if (decimals > 0)
        text += "." + digits.substr(digits.size() - decimals);
    return text;
}
