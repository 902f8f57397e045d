/*
 * Pads the decimal text of an int with blanks on its left.
 */
#include "shell/NumberText.h"

std::string NumberText(int value, int width) {
    std::string digits = std::to_string(value);
    // Leaving here keeps the unsigned subtraction below from wrapping: 123 in a width of 2 stays
    // "123".
    if (static_cast<int>(digits.size()) >= width)
        return digits;
    return std::string(width - digits.size(), ' ') + digits;
}
