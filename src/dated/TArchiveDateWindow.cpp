/*
 * Sets up the start-date window: all stored draws are within DrawLimit and draw 0 is selected, so
 * a graph opened at once runs forward from the beginning of the history.
 */
#include "dated/TArchiveDateWindow.h"

#include "data/DrawHistory.h"
#include "shell/SharedSelections.h"

namespace {

constexpr auto ArchiveDateButtons = ArchiveBrowsingButtons("View Graph");

} // namespace

TArchiveDateWindow::TArchiveDateWindow(TAnalyzerApp& app, TAnalyzerWindow& parent)
    : TDateWindow(app, parent, "Archives - Trend Graph Select Date", ws_ArchiveDate, "menu8",
                  ArchiveDateButtons, {"Select Start-Date for the Graph using Calendar", 324}) {
    SharedSelections& s = Selections();
    s.DrawLimit = History().DrawCount();
    s.SelectedDraw = 0;
}
