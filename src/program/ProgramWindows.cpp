#include "ProgramWindows.h"

#include "AnalysisWindows.h"
#include "DatedWindows.h"

void RegisterProgramWindows(TAnalyzerApp& app) {
    RegisterAnalysisWindows(app);
    RegisterDatedWindows(app);
}
