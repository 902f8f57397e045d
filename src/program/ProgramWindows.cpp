/*
 * Passes the application to both groups of windows, the analyses first.
 */
#include "program/ProgramWindows.h"

#include "analyses/AnalysisWindows.h"
#include "dated/DatedWindows.h"

void RegisterProgramWindows(TAnalyzerApp& app) {
    RegisterAnalysisWindows(app);
    RegisterDatedWindows(app);
}
