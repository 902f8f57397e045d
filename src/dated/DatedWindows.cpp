#include "DatedWindows.h"

#include "CommandNumbers.h"
#include "TAnalyzerApp.h"
#include "TArchiveDateWindow.h"
#include "TChartDateWindow.h"
#include "TDataEntryWindow.h"
#include "TEntryDateWindow.h"
#include "TFrequencyChartWindow.h"
#include "TTrendGraphWindow.h"
#include "WindowStates.h"

void RegisterDatedWindows(TAnalyzerApp& app) {
    app.RegisterAnalysisWindow(id_FrequencyChart, TAnalyzerApp::FactoryOf<TChartDateWindow>());
    app.RegisterAnalysisWindow(id_EnterData, TAnalyzerApp::FactoryOf<TEntryDateWindow>());
    app.RegisterAnalysisWindow(id_Archives, TAnalyzerApp::FactoryOf<TArchiveDateWindow>());
    app.RegisterView(ws_ChartDate, TAnalyzerApp::FactoryOf<TFrequencyChartWindow>());
    app.RegisterView(ws_EntryDate, TAnalyzerApp::FactoryOf<TDataEntryWindow>());
    app.RegisterView(ws_ArchiveDate, TAnalyzerApp::FactoryOf<TTrendGraphWindow>());
}
