// Numbers typed as digits: when a digit is a number by itself, when it waits for a second one, and what
// Enter or a pause make of what was typed.
#include "shell/TypedNumber.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TypingCase {
    std::string keys; // digits, and E for Enter or a pause
    std::vector<int> numbers;
    bool waits = false; // a digit still waits at the end
};

TEST(TypedNumber, DigitsMakeNumbersOneToThirtyFive) {
    const TypingCase cases[] = {
        {"4", {4}},
        {"9", {9}},
        {"1", {}, true},
        {"1E", {1}},
        {"3E", {3}},
        {"10", {10}},
        {"12", {12}},
        {"29", {29}},
        {"35", {35}},
        {"36", {}},
        {"39", {}},
        {"0", {}, true},
        {"05", {5}},
        {"0E", {}},
        {"00", {}},
        {"E", {}},
        {"123", {12}, true},
        {"1234", {12, 34}},
        {"3E4", {3, 4}},
        {"367", {7}},
        {"7EE8", {7, 8}},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.keys);
        TypedNumber typed;
        std::vector<int> numbers;
        for (char key : c.keys) {
            const std::optional<int> number = key == 'E' ? typed.End() : typed.Digit(key - '0');
            if (number)
                numbers.push_back(*number);
        }
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(typed.Waits(), c.waits);
    }
}

} // namespace
