#include "dated/TChartDateWindow.h"

#include "data/DrawHistory.h"
#include "dated/DateWindowParts.h"
#include "shell/SharedSelections.h"

namespace {

constexpr auto ChartDateButtons = ArchiveBrowsingButtons("View Chart");

} // namespace

TChartDateWindow::TChartDateWindow(TAnalyzerApp& app, TAnalyzerWindow& parent)
    : TAnalyzerWindow(app, parent, "Frequency Chart - Select Date", ws_ChartDate, "menu5", ChartDateButtons) {
    SharedSelections& s = Selections();
    s.DrawLimit = History().DrawCount();
    s.SelectedDraw = static_cast<std::int16_t>(s.DrawLimit - 1);
}

void TChartDateWindow::on_paint(platform::Canvas& canvas) {
    DrawDateFrame(canvas, {"Select End-Date for the Chart using Calendar", 330});
    RedrawCalendar();
}

void TChartDateWindow::RedrawCalendar() {
    platform::Canvas drawing = canvas();
    int selected = Selections().SelectedDraw;
    PaintCalendar(drawing, selected, History().ArchiveDraw(selected));
}
