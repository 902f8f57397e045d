/*
 * Turns a finished report into JSON by copying: StatsJson builds the top object and takes each
 * window, the gaps and the summary from a helper that returns its own object. No figure is
 * computed or rounded on the way. The ordered JSON type keeps keys as they are first assigned, so
 * the order of the assignments is the order of the output, and moving a line changes it.
 */
#include "stats/StatsJson.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

Json PairsJson(const PairFigures& pairs) {
    // Starts as an array so that an empty list reads [] and not null. Each pair becomes three
    // figures: 3 and 17 drawn together 9 times give [3,17,9].
    Json top = Json::array();
    for (const PairCount& pair : pairs.top)
        top.push_back({pair.a, pair.b, pair.count});
    Json json;
    json["expected"] = pairs.expected;
    json["top"] = top;
    json["p_any"] = pairs.pAny;
    json["p_any_runs"] = pairs.pAnyRuns;
    return json;
}

Json TrendJson(const TrendFigures& trend) {
    Json r = Json::array();
    // A number without a correlation keeps its place as null, so that entry n - 1 still belongs to
    // number n.
    for (const std::optional<double>& value : trend.r)
        r.push_back(value ? Json(*value) : Json(nullptr));
    Json json;
    json["r"] = r;
    json["r95"] = trend.r95;
    json["beyond"] = trend.beyond;
    json["beyond_by_chance"] = trend.beyondByChance;
    return json;
}

Json WindowJson(const WindowFigures& window) {
    Json json;
    json["draws"] = window.draws;
    json["from"] = window.from;
    json["to"] = window.to;
    json["counts"] = window.counts;
    json["expected_count"] = window.expectedCount;
    json["range95"] = {window.range95.lo, window.range95.hi};
    json["outside"] = window.outside;
    json["outside_by_chance"] = window.outsideByChance;
    json["chi_square"] = window.chiSquare;
    json["chi_square_p"] = window.chiSquareP;
    json["pairs"] = PairsJson(window.pairs);
    json["trend"] = TrendJson(window.trend);
    return json;
}

Json GapsJson(const GapFigures& gaps) {
    Json longest;
    longest["numbers"] = gaps.longest.numbers;
    longest["gap"] = gaps.longest.gap;
    longest["p_any"] = gaps.longest.pAny;
    Json json;
    json["current"] = gaps.current;
    json["p"] = gaps.p;
    json["longest"] = longest;
    return json;
}

const char* KindName(FindingKind kind) {
    // There is no default case, so that a compiler's check of enum switches can point at a kind
    // added without a name.
    switch (kind) {
    case FindingKind::Count:
        return "count";
    case FindingKind::ChiSquare:
        return "chi_square";
    case FindingKind::Pair:
        return "pair";
    case FindingKind::Trend:
        return "trend";
    case FindingKind::Gap:
        return "gap";
    }
    return "";
}

Json SummaryJson(const ReportSummary& summary) {
    // No findings must read as an empty list; a default Json would be null.
    Json findings = Json::array();
    for (const Finding& finding : summary.findings) {
        Json json;
        json["kind"] = KindName(finding.kind);
        json["draws"] = finding.draws;
        json["numbers"] = finding.numbers;
        json["value"] = finding.value;
        json["p"] = finding.p;
        findings.push_back(json);
    }
    Json json;
    json["tests"] = summary.tests;
    json["findings"] = findings;
    json["findings_by_chance"] = summary.findingsByChance;
    json["strong_p"] = summary.strongP;
    return json;
}

} // namespace

Json StatsJson(const StatsReport& report) {
    Json windows = Json::array();
    for (const WindowFigures& window : report.windows)
        windows.push_back(WindowJson(window));
    Json json;
    json["draws"] = report.draws;
    json["first_date"] = report.firstDate;
    json["last_date"] = report.lastDate;
    json["summary"] = SummaryJson(report.summary);
    json["windows"] = windows;
    json["gaps"] = GapsJson(report.gaps);
    return json;
}
