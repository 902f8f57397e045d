#include "AnalysisWindows.h"

#include "CommandNumbers.h"
#include "TAnalyzerApp.h"
#include "TConjunctionWindow.h"
#include "TFrequencyWindow.h"
#include "TOverdueWindow.h"
#include "TPatternsWindow.h"
#include "TRandomWindow.h"
#include "TRegressionWindow.h"
#include "TSkippingWindow.h"

namespace {

template <class WindowClass> TAnalyzerApp::WindowFactory Factory() {
    return
        [](TAnalyzerApp& app, TAnalyzerWindow& parent) { return std::make_unique<WindowClass>(app, parent); };
}

} // namespace

void RegisterAnalysisWindows(TAnalyzerApp& app) {
    app.RegisterAnalysisWindow(id_Frequency, Factory<TFrequencyWindow>());
    app.RegisterAnalysisWindow(id_Regression, Factory<TRegressionWindow>());
    app.RegisterAnalysisWindow(id_Conjunction, Factory<TConjunctionWindow>());
    app.RegisterAnalysisWindow(id_Overdue, Factory<TOverdueWindow>());
    app.RegisterAnalysisWindow(id_Patterns, Factory<TPatternsWindow>());
    app.RegisterAnalysisWindow(id_Skipping, Factory<TSkippingWindow>());
    app.RegisterAnalysisWindow(id_Random, Factory<TRandomWindow>());
}
