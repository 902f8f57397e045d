#pragma once

#include "base/Result.h"
#include "chance/Ticket.h"

#include <string_view>

// Five distinct whole numbers 1..35 in any order, separated by commas, with spaces around them or not:
// "3, 7, 12, 25, 31". The ticket ascending, or one line that says what is wrong.
base::Result<Ticket> ParseTicket(std::string_view text);
