/*
 * Lays the finished wheel out as text, from the tickets to the bound, the check and the odds. It
 * computes nothing about the wheel but the inverse of the condition, so its fields must be filled
 * beforehand.
 */
#include "wheels/WheelText.h"

#include <cstdio>

namespace {

std::string NumbersText(const std::vector<int>& numbers, const char* format) {
    std::string text;
    char item[8];
    for (int number : numbers) {
        // The format must take exactly one int. Output beyond seven characters would be cut off,
        // which numbers up to 35 never reach.
        std::snprintf(item, sizeof item, format, number);
        text += item;
    }
    return text;
}

} // namespace

std::string GuaranteeName(WheelGuarantee guarantee) {
    return std::to_string(guarantee.t) + " if " + std::to_string(guarantee.m);
}

std::string OneDrawIn(double condition) {
    char text[40];
    // A condition of 0.25 reads "one draw in 4.0"; the condition must be above zero for a finite
    // figure.
    std::snprintf(text, sizeof text, "one draw in %.1f", 1 / condition);
    return text;
}

std::string WheelText(const Wheel& wheel) {
    std::string t = std::to_string(wheel.guarantee.t);
    std::string m = std::to_string(wheel.guarantee.m);
    std::string size = std::to_string(wheel.tickets.size());
    std::string bound = std::to_string(wheel.lowerBound.tickets);
    char line[200];
    std::string out = "Wheel of " + std::to_string(wheel.pool.size()) +
                      " numbers:" + NumbersText(wheel.pool, " %d") + "\nGuarantee " +
                      GuaranteeName(wheel.guarantee) + ": whenever at least " + m +
                      " of these numbers are among a draw's five,\nat least one ticket holds at least " + t +
                      " of the drawn ones.\n\n" + size + " tickets:\n";
    for (const Ticket& ticket : wheel.tickets)
        out += NumbersText({ticket.begin(), ticket.end()}, "%3d") + "\n";
    out += "\n" + size + " tickets against a lower bound of " + bound + " (" + wheel.lowerBound.by + "): " +
           (wheel.tickets.size() == static_cast<std::size_t>(wheel.lowerBound.tickets)
                ? "no wheel of this guarantee is smaller.\n"
                : "no wheel of this guarantee has fewer than " + bound + ".\n");
    out += "Checked: each of the " + std::to_string(wheel.check.checked) + " sets of " + m +
           " numbers of the pool meets a ticket in at least " + t + ".\n\n";
    std::snprintf(line, sizeof line, "%.4f", wheel.condition);
    out += "The guarantee holds only when at least " + m +
           " of the pool's numbers are drawn:\na fair draw does " + "that with chance " + line + ", " +
           OneDrawIn(wheel.condition) + ".\n";
    // The buffer is used again here, after the chance it held has been copied into the text. The
    // sentence must stay under 200 characters, or snprintf cuts its end.
    std::snprintf(
        line, sizeof line,
        "A wheel does not change any ticket's chance: each ticket matches %.3f numbers of a draw\n"
        "on average (5/7), as any five numbers do. It only arranges which tickets share the matches.\n",
        wheel.expectedMatches);
    return out + line;
}
