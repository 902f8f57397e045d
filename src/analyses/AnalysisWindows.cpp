/*
 * Connects command numbers to window factories, so that a window class is named here once and the
 * application object holds the link. The id_ numbers go through RegisterAnalysisWindow and the cm_
 * numbers through RegisterMenuWindow, both with a factory that TAnalyzerApp::FactoryOf makes from
 * the class.
 */
#include "analyses/AnalysisWindows.h"

#include "analyses/TCheckNumbersWindow.h"
#include "analyses/TConjunctionWindow.h"
#include "analyses/TFrequencyWindow.h"
#include "analyses/TOverdueWindow.h"
#include "analyses/TPatternsWindow.h"
#include "analyses/TPicksWindow.h"
#include "analyses/TRandomWindow.h"
#include "analyses/TRegressionWindow.h"
#include "analyses/TSkippingWindow.h"
#include "analyses/TWheelNumbersWindow.h"
#include "shell/CommandNumbers.h"
#include "shell/TAnalyzerApp.h"

// A further window needs its header above and one line here, in the group that fits its kind of
// number.
void RegisterAnalysisWindows(TAnalyzerApp& app) {
    app.RegisterAnalysisWindow(id_Frequency, TAnalyzerApp::FactoryOf<TFrequencyWindow>());
    app.RegisterAnalysisWindow(id_Regression, TAnalyzerApp::FactoryOf<TRegressionWindow>());
    app.RegisterAnalysisWindow(id_Conjunction, TAnalyzerApp::FactoryOf<TConjunctionWindow>());
    app.RegisterAnalysisWindow(id_Overdue, TAnalyzerApp::FactoryOf<TOverdueWindow>());
    app.RegisterAnalysisWindow(id_Patterns, TAnalyzerApp::FactoryOf<TPatternsWindow>());
    app.RegisterAnalysisWindow(id_Skipping, TAnalyzerApp::FactoryOf<TSkippingWindow>());
    app.RegisterAnalysisWindow(id_Random, TAnalyzerApp::FactoryOf<TRandomWindow>());
    app.RegisterMenuWindow(cm_CheckNumbers, TAnalyzerApp::FactoryOf<TCheckNumbersWindow>());
    app.RegisterMenuWindow(cm_PicksAgainstChance, TAnalyzerApp::FactoryOf<TPicksWindow>());
    app.RegisterMenuWindow(cm_WheelNumbers, TAnalyzerApp::FactoryOf<TWheelNumbersWindow>());
}
