/*
 * Binds two kinds of key to window factories: button ids to the date selection windows, and the
 * states of those date windows to the views. A view is thus filed under the window it opens from,
 * so ws_ChartDate leads to the frequency chart and not to TChartDateWindow.
 */
#include "dated/DatedWindows.h"

#include "dated/TArchiveDateWindow.h"
#include "dated/TChartDateWindow.h"
#include "dated/TDataEntryWindow.h"
#include "dated/TEntryDateWindow.h"
#include "dated/TFrequencyChartWindow.h"
#include "dated/TTrendGraphWindow.h"
#include "shell/CommandNumbers.h"
#include "shell/TAnalyzerApp.h"
#include "shell/WindowStates.h"

void RegisterDatedWindows(TAnalyzerApp& app) {
    app.RegisterAnalysisWindow(id_FrequencyChart, TAnalyzerApp::FactoryOf<TChartDateWindow>());
    app.RegisterAnalysisWindow(id_EnterData, TAnalyzerApp::FactoryOf<TEntryDateWindow>());
    app.RegisterAnalysisWindow(id_Archives, TAnalyzerApp::FactoryOf<TArchiveDateWindow>());
    app.RegisterView(ws_ChartDate, TAnalyzerApp::FactoryOf<TFrequencyChartWindow>());
    app.RegisterView(ws_EntryDate, TAnalyzerApp::FactoryOf<TDataEntryWindow>());
    app.RegisterView(ws_ArchiveDate, TAnalyzerApp::FactoryOf<TTrendGraphWindow>());
}
