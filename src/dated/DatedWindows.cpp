#include "DatedWindows.h"

#include "CommandNumbers.h"
#include "TAnalyzerApp.h"
#include "TArchiveDateWindow.h"
#include "TChartDateWindow.h"
#include "TDataEntryWindow.h"
#include "TEntryDateWindow.h"
#include "TFrequencyChartWindow.h"
#include "TTrendGraphWindow.h"

namespace {

template <class WindowClass> TAnalyzerApp::WindowFactory Factory() {
    return
        [](TAnalyzerApp& app, TAnalyzerWindow& parent) { return std::make_unique<WindowClass>(app, parent); };
}

} // namespace

void RegisterDatedWindows(TAnalyzerApp& app) {
    app.RegisterAnalysisWindow(id_FrequencyChart, Factory<TChartDateWindow>());
    app.RegisterAnalysisWindow(id_EnterData, Factory<TEntryDateWindow>());
    app.RegisterAnalysisWindow(id_Archives, Factory<TArchiveDateWindow>());
    app.RegisterView(5, Factory<TFrequencyChartWindow>());
    app.RegisterView(7, Factory<TDataEntryWindow>());
    app.RegisterView(8, Factory<TTrendGraphWindow>());
}
