/*
 * Puts a finished report on standard output and, for JSON, sets the origin of its draws in front
 * of the figures.
 */
#include "commands/ReportOutput.h"

#include "program/ProgramMessage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

nlohmann::ordered_json SourceJson(const HistorySource& source) {
    using Json = nlohmann::ordered_json;
    Json json;
    json["kind"] = source.simulated ? "simulated" : source.fromFile ? "file" : "builtin";
    // Simulated draws give null here even if the source is marked as from a file.
    json["file"] = source.fromFile && !source.simulated ? Json(source.file.string()) : Json(nullptr);
    json["seed"] = source.simulated ? Json(*source.simulated) : Json(nullptr);
    return json;
}

std::string JsonReport(const HistorySource& source, const nlohmann::ordered_json& figures) {
    nlohmann::ordered_json json;
    json["source"] = SourceJson(source);
    // ordered_json keeps the order of insertion, so "source" stays first.
    for (const auto& [key, value] : figures.items())
        json[key] = value;
    // A file name need not be UTF-8; its stray bytes become U+FFFD rather than failing the report.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

int WriteReport(const std::string& text) {
    // The flush forces buffered text out, so that a failed write shows here and not after the
    // status is returned.
    if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        ProgramMessage(std::string("cannot write the report to standard output: ") + std::strerror(errno));
        return 2;
    }
    return 0;
}
