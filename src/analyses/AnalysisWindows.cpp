#include "AnalysisWindows.h"

#include "CommandNumbers.h"
#include "TAnalyzerApp.h"
#include "TConjunctionWindow.h"
#include "TFrequencyWindow.h"
#include "TOverdueWindow.h"
#include "TPatternsWindow.h"
#include "TSkippingWindow.h"

namespace {

template <class WindowClass> TAnalyzerApp::WindowFactory Factory() {
    return
        [](TAnalyzerApp& app, TAnalyzerWindow& parent) { return std::make_unique<WindowClass>(app, parent); };
}

} // namespace

void RegisterAnalysisWindows(TAnalyzerApp& app) {
    app.RegisterAnalysisWindow(id_Frequency, Factory<TFrequencyWindow>());
    app.RegisterAnalysisWindow(id_Conjunction, Factory<TConjunctionWindow>());
    app.RegisterAnalysisWindow(id_Overdue, Factory<TOverdueWindow>());
    app.RegisterAnalysisWindow(id_Patterns, Factory<TPatternsWindow>());
    app.RegisterAnalysisWindow(id_Skipping, Factory<TSkippingWindow>());
}
