/*
 * Toggles numbers on a grid and paints either the match figures of a full choice or a prompt
 * showing how many are chosen. Clicks and typed numbers both end in ToggleNumber, which edits the
 * application's ChosenTicket and asks for a repaint only when the edit reports a change. The paint
 * reads that list afresh, so the window holds no copy that could fall out of step.
 */
#include "analyses/TCheckNumbersWindow.h"

#include "analyses/CheckNumbersPicture.h"
#include "analyses/NumberGrid.h"
#include "chance/TicketCheck.h"
#include "data/DrawHistory.h"
#include "platform/window/WindowSystem.h"
#include "shell/CommandNumbers.h"
#include "shell/DrawingPrimitives.h"
#include "shell/PaletteColors.h"
#include "shell/TAnalyzerApp.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<ButtonPlace, 2> CheckButtons = {{
    {id_ClearNumbers, "Clear Numbers", 7, 397, 312, 40},
    {id_Exit, "Exit", 319, 397, 313, 40},
}};

} // namespace

TCheckNumbersWindow::TCheckNumbersWindow(TAnalyzerApp& app, TAnalyzerWindow& parent)
    : TAnalyzerWindow(app, parent, "Check Numbers", ws_CheckNumbers, "menu14", CheckButtons) {
    // A reference, so the assign and the sort below work on the application's own list, while the
    // random set keeps its order.
    std::vector<int>& chosen = App().ChosenTicket();
    chosen.assign(RandomSet().begin(), RandomSet().end());
    std::ranges::sort(chosen);
}

void TCheckNumbersWindow::on_paint(platform::Canvas& canvas) {
    canvas.set_background_color(LightGrey);
    FillBox(canvas, 1, 1, 637, 439, 3, Red);
    const std::vector<int>& chosen = App().ChosenTicket();
    DrawNumberGrid(canvas, chosen);
    // TicketOf gets exactly NumbersPerDraw numbers; a shorter choice goes to the prompt.
    if (chosen.size() == NumbersPerDraw)
        DrawCheckFigures(canvas, ComputeTicketCheck(History().DrawArchive(), TicketOf(chosen)));
    else
        DrawChoosePrompt(canvas, static_cast<int>(chosen.size()));
}

bool TCheckNumbersWindow::on_button(int id) {
    if (id != id_ClearNumbers)
        return TAnalyzerWindow::on_button(id);
    App().ChosenTicket().clear();
    RepaintChartArea();
    return true;
}

void TCheckNumbersWindow::on_left_button_down(int x, int y) {
    ToggleNumber(GridNumber(x, y));
}

void TCheckNumbersWindow::NumberTyped(int number) {
    ToggleNumber(number);
}

void TCheckNumbersWindow::ToggleNumber(int number) {
    if (ToggleChosenNumber(App().ChosenTicket(), number))
        RepaintChartArea();
}

void TCheckNumbersWindow::on_destroy() {
    // The list belongs to the application and would outlive the window if it were not emptied
    // here.
    App().ChosenTicket().clear();
    TAnalyzerWindow::on_destroy();
}
