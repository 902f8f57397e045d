/*
 * Edits a copy of the selected draw's numbers, so that the history stays as it was until a save
 * succeeds. Clicks and typed numbers both go through ToggleNumber, which changes the slots and
 * sends a command when something changed; ToggleEntryNumber then invalidates the part of the
 * window that DrawSelection paints. SaveData hands a complete entry to SaveEnteredDraw and leaves
 * the window only on success.
 */
#include "dated/TDataEntryWindow.h"

#include "data/DrawCalendar.h"
#include "data/DrawHistory.h"
#include "dated/EntrySaving.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WindowSystem.h"
#include "shell/CommandNumbers.h"
#include "shell/DrawingPrimitives.h"
#include "shell/NumberText.h"
#include "shell/PaletteColors.h"
#include "shell/SharedSelections.h"
#include "shell/TAnalyzerApp.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<ButtonPlace, 2> EntryButtons = {{
    {id_SaveData, "Save New Data and Exit", 353, 140, 279, 80},
    {id_ExitView, "Exit without Saving", 353, 356, 279, 80},
}};

// With GridRow the inverse of EntryGridNumber: 16 lies in column 15 / 7 = 2 and row 15 % 7 = 1,
// both counted from 0, and 7 * 2 + 1 + 1 is 16 again.
int GridColumn(int number) {
    return (number - 1) / 7;
}

int GridRow(int number) {
    return (number - 1) % 7;
}

// The frame lies inside the cell frame that on_paint draws, around the digits. For 16 the offsets
// are 82 and 39, so it runs from (162, 185) to (188, 211).
void DrawSelectionFrame(platform::Canvas& canvas, int number, platform::Color color) {
    int x = 41 * GridColumn(number);
    int y = 39 * GridRow(number);
    DrawFrame(canvas, 80 + x, 146 + y, 106 + x, 172 + y, 4, color);
}

// Two blanks before a one-digit value, one before two digits, and one after: four characters.
std::string SlotText(int value) {
    return " " + NumberText(value, 2) + " ";
}

// The slots, the frames of the picking cells and the validity message: what a toggle changes.
constexpr platform::Rect SelectionArea{50, 75, 300, 411};

// The numbers not selected get a light-grey frame, which wipes the red one of a number deselected since
// the last paint.
void DrawSelection(platform::Canvas& canvas, const EntrySlots& slots) {
    canvas.set_background_color(LightGrey);
    canvas.set_text_color(Blue);
    for (int i = 1; i <= NumbersPerDraw; ++i)
        canvas.text_out(6 + 52 * i, 77, SlotText(slots[i - 1]));
    for (int number = LowestNumber; number <= HighestNumber; ++number)
        DrawSelectionFrame(canvas, number, std::ranges::find(slots, number) != slots.end() ? Red : LightGrey);

    if (IsEntryComplete(slots)) {
        canvas.set_text_color(Blue);
        // The blanks at both ends paint over what is left of the other message, since a toggle
        // repaints without erasing.
        canvas.text_out(54, 114, "    Data is VALID and CAN be Saved   ");
    } else {
        canvas.set_text_color(Red);
        canvas.text_out(57, 114, "Data is INVALID and CAN'T be Saved");
    }
}

} // namespace

// A stored draw fills the slots from the start, so an old number has to be deselected before a new
// one fits. The next draw starts with five zeros, an incomplete entry.
TDataEntryWindow::TDataEntryWindow(TAnalyzerApp& app, TAnalyzerWindow& parent)
    : TAnalyzerWindow(app, parent, "Enter New Data", ws_DataEntry, "menu_3", EntryButtons),
      EntryNumbers(History().RecentDraw(Selections().SelectedRecent).numbers) {}

void TDataEntryWindow::on_paint(platform::Canvas& canvas) {
    DrawFrame(canvas, 1, 1, 636, 438, 3, Red);
    FillBox(canvas, 355, 244, 630, 332, 5, Red);

    canvas.set_background_color(LightGrey);
    canvas.set_text_color(DarkBlue);
    canvas.text_out(373, 260, "Use  Left Mouse Button  to  Select  or");
    canvas.text_out(373, 280, "Deselect  Numbers.    Unwanted  Old");
    canvas.text_out(373, 300, "Numbers Should be First Deselected.");
    canvas.text_out(41, 7, "Enter New Data for:");
    canvas.set_text_color(Yellow);
    canvas.text_out(80, 33, DateText(DateOfDraw(Selections().SelectedDraw)));

    // The slot boxes have to be filled before DrawSelection writes the digits into them, or they
    // would cover the digits.
    for (int i = 1; i <= NumbersPerDraw; ++i)
        FillBox(canvas, 52 * i, 67, 52 * i + 38, 103, 3, Red);

    canvas.set_text_color(DarkBlue);
    for (int number = LowestNumber; number <= HighestNumber; ++number) {
        int x = 41 * GridColumn(number);
        int y = 39 * GridRow(number);
        DrawFrame(canvas, 74 + x, 141 + y, 111 + x, 176 + y, 3, DarkBlue);
        canvas.text_out(85 + x, 151 + y, NumberText(number, 2));
    }

    DrawSelection(canvas, EntryNumbers);
}

void TDataEntryWindow::ToggleEntryNumber() {
    // Nothing needs erasing first: the boxes, the texts and the grey frames paint over what the
    // last toggle changed.
    invalidate(SelectionArea, platform::Erase::No);
}

void TDataEntryWindow::on_left_button_down(int x, int y) {
    if (InEntryClickArea(x, y))
        ToggleNumber(EntryGridNumber(x, y));
}

void TDataEntryWindow::NumberTyped(int number) {
    ToggleNumber(number);
}

void TDataEntryWindow::ToggleNumber(int number) {
    // A click that hits no cell arrives as 0 and stops here. A sixth number leaves the slots
    // unchanged, so no redraw is asked for.
    if (number != 0 && ToggleEntry(EntryNumbers, number) != EntryToggle::Unchanged)
        SendInternalCommand(cm_ToggleEntryNumber);
}

bool TDataEntryWindow::on_button(int id) {
    if (id != id_SaveData)
        return TAnalyzerWindow::on_button(id);
    SaveData();
    return true;
}

// A save that is refused or fails leaves the window open with the numbers as entered, so that nothing the
// user entered is lost by it.
void TDataEntryWindow::SaveData() {
    // An incomplete entry is passed over without a message box, as the window already shows that
    // it can't be saved.
    if (!IsEntryComplete(EntryNumbers))
        return;
    if (auto saved = SaveEnteredDraw(App(), Draw{EntryNumbers}); !saved) {
        ReportEntryNotSaved(App(), *this, saved.error());
        return;
    }
    // Goes straight to the base class, the same way out that on_button gives the exit button.
    TAnalyzerWindow::on_button(id_ExitView);
}
