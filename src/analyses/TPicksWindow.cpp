/*
 * Runs the backtest on the draw archive from within the paint handler and draws its result in a
 * framed box; the window keeps no result between paints.
 */
#include "analyses/TPicksWindow.h"

#include "analyses/PicksPicture.h"
#include "data/DrawHistory.h"
#include "shell/CommandNumbers.h"
#include "shell/DrawingPrimitives.h"
#include "shell/PaletteColors.h"

#include <array>

namespace {

constexpr std::array<ButtonPlace, 1> PicksButtons = {{
    {id_Exit, "Exit", 7, 397, 625, 40},
}};

} // namespace

TPicksWindow::TPicksWindow(TAnalyzerApp& app, TAnalyzerWindow& parent)
    : TAnalyzerWindow(app, parent, "Picks Against Chance", ws_PicksAgainstChance, "menu15", PicksButtons) {}

void TPicksWindow::on_paint(platform::Canvas& canvas) {
    canvas.set_background_color(LightGrey);
    // The box has to come first, as it would cover the picture.
    FillBox(canvas, 1, 1, 637, 439, 3, Red);
    DrawPicksAgainstChance(canvas, ComputeBacktest(History().DrawArchive()));
}
