/*
 * Writes the wheel's fields, already computed, as JSON.
 */
#include "wheels/WheelJson.h"

#include <nlohmann/json.hpp>

std::string WheelJson(const Wheel& wheel) {
    // The ordered variant keeps keys as inserted; the plain one would sort them.
    nlohmann::ordered_json json;
    json["pool"] = wheel.pool;
    // A list of pairs that each begin with a string becomes an object.
    json["guarantee"] = {{"t", wheel.guarantee.t}, {"m", wheel.guarantee.m}};
    json["tickets"] = wheel.tickets;
    json["size"] = wheel.tickets.size();
    json["lower_bound"] = wheel.lowerBound.tickets;
    json["lower_bound_by"] = wheel.lowerBound.by;
    json["condition"] = wheel.condition;
    json["expected_matches"] = wheel.expectedMatches;
    json["checked"] = wheel.check.checked;
    return json.dump() + "\n";
}
