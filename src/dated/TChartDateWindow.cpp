/*
 * Sets up the end-date window: DrawLimit becomes the number of stored draws, and the selection
 * starts at DrawLimit - 1 because draws are numbered from 0.
 */
#include "dated/TChartDateWindow.h"

#include "data/DrawHistory.h"
#include "shell/SharedSelections.h"

namespace {

constexpr auto ChartDateButtons = ArchiveBrowsingButtons("View Chart");

} // namespace

TChartDateWindow::TChartDateWindow(TAnalyzerApp& app, TAnalyzerWindow& parent)
    : TDateWindow(app, parent, "Frequency Chart - Select Date", ws_ChartDate, "menu5", ChartDateButtons,
                  {"Select End-Date for the Chart using Calendar", 330}) {
    SharedSelections& s = Selections();
    s.DrawLimit = History().DrawCount();
    s.SelectedDraw = static_cast<std::int16_t>(s.DrawLimit - 1);
}
