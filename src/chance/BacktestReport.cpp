/*
 * Turns a finished Backtest into terminal text or JSON without working out any statistic anew. The
 * text takes one of two paths: a short notice when no draw was tested, or the opening, the table
 * and the explanation. The JSON has one shape for both cases, with nulls for the missing figures.
 */
#include "chance/BacktestReport.h"

#include "stats/TextLayout.h"

#include <nlohmann/json.hpp>

namespace {

// Needs at least one tested draw: it divides by M and reads mean and p without checking that they
// hold a value. BacktestText returns before this call when tested is 0.
std::string PickerTable(const Backtest& backtest) {
    const double M = backtest.tested;
    std::string out =
        "Picker   Picks                                        Per draw     Chance 95%         p  "
        "3+ matches\n";
    // The range is of the summed matches, so it is divided by M to compare with the mean: 680 to
    // 749 over 1000 draws would print as 0.6800-0.7490. It is the same for every picker, hence
    // formatted once.
    const std::string chance = Printf("%.4f-%.4f", backtest.range95.lo / M, backtest.range95.hi / M);
    for (const PickerResult& result : backtest.pickers)
        out += Printf("%-7s  %-43s  %8.4f  %13s  %8s  %10d\n", PickerName(result.picker),
                      PickerRule(result.picker), *result.mean, chance.c_str(),
                      ProbabilityText(*result.p).c_str(), result.threePlus());
    return out;
}

} // namespace

std::string ThresholdSentence(const Backtest& backtest) {
    // For six independent tests the chance of at least one p below 0.05 is 1 - 0.95^6 = 0.26, the
    // one in four of the text; dividing 0.05 by six gives 0.0083.
    return Printf(
        "With six pickers, one p below 0.05 turns up about one time in four by chance alone, so only "
        "a p below 0.05/6 = %.4f would be worth a second look.",
        backtest.threshold);
}

std::string BacktestText(const Backtest& backtest, const std::string& historyName,
                         const std::string& historyNote) {
    const std::string note = historyNote.empty() ? "" : Paragraph(historyNote);
    const std::string simulate = Paragraph("pelk-analyzer --backtest --simulate SEED shows the same test on "
                                           "draws that chance alone made.");
    if (backtest.tested == 0)
        return Paragraph(
                   "Picks against chance in " + historyName +
                   ": there is no draw to test yet. Each picker picks from the 208 draws before a draw, "
                   "so the test starts with the 209th draw, on " +
                   backtest.firstDate + ".") +
               note + "\n" + simulate;
    std::string out = Paragraph(Printf("Picks against chance in %s: before each of its %d draws from %s on, "
                                       "each picker picked five numbers from the draws before it alone.",
                                       historyName.c_str(), backtest.tested, backtest.firstDate.c_str()));
    out += note;
    out += "\n" + PickerTable(backtest);
    out +=
        "\n" + Paragraph(Printf("Chance alone gives a ticket 5/7 = %.4f matches per draw; a picker's mean "
                                "falls in the 95%% range 19 times in 20, and p is the chance that fair draws "
                                "give it at least as many matches in all.",
                                backtest.expectedMean));
    out += Paragraph(ThresholdSentence(backtest));
    out += "\n" + simulate;
    return out;
}

nlohmann::ordered_json BacktestJson(const Backtest& backtest) {
    using Json = nlohmann::ordered_json;
    // Started as an array so that a list without pickers is written as [] and not null.
    Json pickers = Json::array();
    for (const PickerResult& result : backtest.pickers) {
        Json json;
        json["name"] = PickerName(result.picker);
        json["matches"] = result.matches;
        json["total"] = result.total;
        json["mean"] = result.mean ? Json(*result.mean) : Json(nullptr);
        json["p"] = result.p ? Json(*result.p) : Json(nullptr);
        pickers.push_back(json);
    }
    Json json;
    json["tested"] = backtest.tested;
    json["first_date"] = backtest.firstDate;
    json["expected_mean"] = backtest.expectedMean;
    // Two plain numbers in braces become a JSON array, lo first.
    json["range95"] = {backtest.range95.lo, backtest.range95.hi};
    json["threshold"] = backtest.threshold;
    json["pickers"] = pickers;
    return json;
}
