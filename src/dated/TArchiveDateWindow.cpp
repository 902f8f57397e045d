#include "dated/TArchiveDateWindow.h"

#include "data/DrawHistory.h"
#include "dated/DateWindowParts.h"
#include "shell/SharedSelections.h"

namespace {

constexpr auto ArchiveDateButtons = ArchiveBrowsingButtons("View Graph");

} // namespace

TArchiveDateWindow::TArchiveDateWindow(TAnalyzerApp& app, TAnalyzerWindow& parent)
    : TAnalyzerWindow(app, parent, "Archives - Trend Graph Select Date", ws_ArchiveDate, "menu8",
                      ArchiveDateButtons) {
    SharedSelections& s = Selections();
    s.DrawLimit = History().DrawCount();
    s.SelectedDraw = 0;
}

void TArchiveDateWindow::on_paint(platform::Canvas& canvas) {
    DrawDateFrame(canvas, {"Select Start-Date for the Graph using Calendar", 324});
    RedrawCalendar();
}

void TArchiveDateWindow::RedrawCalendar() {
    platform::Canvas drawing = canvas();
    int selected = Selections().SelectedDraw;
    PaintCalendar(drawing, selected, History().ArchiveDraw(selected));
}
