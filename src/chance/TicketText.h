#pragma once

#include "chance/Ticket.h"

#include <string>
#include <string_view>

struct TicketReading {
    Ticket ticket{};   // ascending
    std::string error; // empty when the text is a ticket, else one line that says what is wrong
};

// Five distinct whole numbers 1..35 in any order, separated by commas, with spaces around them or not:
// "3, 7, 12, 25, 31".
TicketReading ParseTicket(std::string_view text);
