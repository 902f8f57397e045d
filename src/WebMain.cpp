// pelk-analyzer in a web page: the page's address gives the options (page.js turns ?simulate=7&scale=2
// into --simulate=7 --scale=2), and the web face runs with them.

#include "commands/CommandLine.h"
#include "platform/web/WebPage.h"
#include "program/WebAnalyzer.h"

#include <string>

int main(int argc, char** argv) {
    const base::Result<CommandLine> parsed = ParseCommandLine(argc, argv);
    std::string refusal;
    if (!parsed)
        refusal = parsed.error().reason;
    else if (parsed->mode != RunMode::Desktop || parsed->dataFile)
        refusal = "the page takes only simulate, scale and time-of-day, as in ?simulate=7&scale=2";
    if (!refusal.empty()) {
        platform::web::end_page("pelk-analyzer: " + refusal);
        return 2;
    }
    const CommandLine& options = *parsed;
    // The page's folders are its own, always there.
    WebAnalyzer run({HistoryFileOf(options).value(), options.scale, options.timeOfDay, options.simulateSeed});
    return run.Run();
}
