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

void RegisterAnalysisWindows(TAnalyzerApp& app) {
    app.RegisterAnalysisWindow(id_Frequency, TAnalyzerApp::FactoryOf<TFrequencyWindow>());
    app.RegisterAnalysisWindow(id_Regression, TAnalyzerApp::FactoryOf<TRegressionWindow>());
    app.RegisterAnalysisWindow(id_Conjunction, TAnalyzerApp::FactoryOf<TConjunctionWindow>());
    app.RegisterAnalysisWindow(id_Overdue, TAnalyzerApp::FactoryOf<TOverdueWindow>());
    app.RegisterAnalysisWindow(id_Patterns, TAnalyzerApp::FactoryOf<TPatternsWindow>());
    app.RegisterAnalysisWindow(id_Skipping, TAnalyzerApp::FactoryOf<TSkippingWindow>());
    app.RegisterAnalysisWindow(id_Random, TAnalyzerApp::FactoryOf<TRandomWindow>());
}
