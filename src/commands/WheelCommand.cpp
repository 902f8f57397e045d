#include "commands/WheelCommand.h"

#include "commands/ReportOutput.h"
#include "program/ProgramMessage.h"
#include "wheels/WheelJson.h"
#include "wheels/WheelText.h"

int RunWheel(const CommandLine& options) {
    const base::Result<std::vector<int>> pool = ParseWheelPool(options.wheelPool);
    if (!pool) {
        ProgramMessage(pool.error().reason);
        return 2;
    }
    if (options.guarantee.empty()) {
        ProgramMessage("--wheel needs --guarantee TifM (as in 3if4)");
        return 2;
    }
    const base::Result<WheelGuarantee> guarantee = ParseWheelGuarantee(options.guarantee);
    if (!guarantee) {
        ProgramMessage(guarantee.error().reason);
        return 2;
    }
    Wheel wheel = MakeWheel(*pool, *guarantee, options.wheelSeconds);
    // The check looks at every M-subset on its own; a wheel that fails it is a fault of the search, and is
    // never shown as if it kept its promise.
    if (!wheel.check.holds) {
        ProgramMessage("the wheel found fails its guarantee; it is not printed");
        return 1;
    }
    return WriteReport(options.json ? WheelJson(wheel) : WheelText(wheel));
}
