/*
 * Selects the draw to enter or correct through two shared values that have to name the same draw:
 * SelectedDraw, from which the entry view takes the date, and SelectedRecent, from which the
 * numbers are taken. Both start on the latest draw.
 */
#include "dated/TEntryDateWindow.h"

#include "data/DrawHistory.h"
#include "shell/CommandNumbers.h"
#include "shell/SharedSelections.h"

#include <array>

namespace {

constexpr std::array<ButtonPlace, 7> EntryDateButtons = {{
    {id_View, "Enter/Change Data", 318, 310, 310, 60},
    {id_Exit, "Exit", 318, 370, 310, 60},
    {id_BackOne, "1 Draw Back", 10, 310, 150, 40},
    {id_BackEight, "8 Draws Back", 10, 350, 150, 40},
    {id_AheadOne, "1 Draw Ahead", 160, 310, 150, 40},
    {id_AheadEight, "8 Draws Ahead", 160, 350, 150, 40},
    {id_LastDraw, "Last Entered Draw", 10, 390, 300, 40},
}};

} // namespace

TEntryDateWindow::TEntryDateWindow(TAnalyzerApp& app, TAnalyzerWindow& parent)
    : TDateWindow(app, parent, "Enter New or Change Old Data - Select Date", ws_EntryDate, "menu7",
                  EntryDateButtons, {"Please use Calendar to Select the Date", 350}) {
    SharedSelections& s = Selections();
    // With 1000 stored draws the pair starts as 999 and 208; the next draw is 1000 and 209.
    s.SelectedDraw = static_cast<std::int16_t>(History().DrawCount() - 1);
    s.SelectedRecent = RingSize;
}

// The base class reads the archive, which has no draw yet at the index of the next draw.
const Draw& TEntryDateWindow::SelectedNumbers() const {
    return History().RecentDraw(Selections().SelectedRecent);
}
