/*
 * Runs a command with its two output streams redirected to files, which are read once run_shell
 * has returned.
 */
#include "support/CapturedRun.h"

#include "support/ChildProcess.h"
#include "support/FileText.h"

namespace test_support {

CapturedRun run_captured(const std::string& command, const std::filesystem::path& folder,
                         const std::filesystem::path& out) {
    const std::filesystem::path outFile = out.empty() ? folder / "captured-out" : out;
    const std::filesystem::path errFile = folder / "captured-err";
    ProcessRun run = run_shell(command + " >" + shell_quoted(outFile) + " 2>" + shell_quoted(errFile));
    // A given `out` may be a device such as /dev/full, which can be read without end.
    return {run.status, out.empty() ? read_file(outFile) : "", read_file(errFile)};
}

} // namespace test_support
