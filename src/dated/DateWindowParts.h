#pragma once

#include "data/Draw.h"
#include "platform/Canvas.h"
#include "shell/CommandNumbers.h"
#include "shell/TAnalyzerWindow.h"

#include <array>

// What the three date windows have in common: the frame of their picture, the calendar of the selected
// draw, and the step buttons of the two windows that browse the whole archive.

// The line under the date that says what the window picks, and where it starts.
struct DatePrompt {
    const char* text;
    int x;
};

// Everything PaintCalendar draws, which is all the date windows redraw when the selection moves.
inline constexpr platform::Rect CalendarArea{20, 20, 631, 300};

// The panels, the calendar grid with its weekday headings, and the boxes of the five numbers.
void DrawDateFrame(platform::Canvas& canvas, const DatePrompt& prompt);

// The month sheet of selectedDraw with its day framed in red, its date, and the five numbers. Every text
// covers the longer one an earlier selection may have left, and every other day frame is wiped, so that
// it draws over an older calendar without clearing it.
void PaintCalendar(platform::Canvas& canvas, int selectedDraw, const Draw& numbers);

constexpr std::array<ButtonPlace, 8> ArchiveBrowsingButtons(const char* viewCaption) {
    return {{
        {id_View, viewCaption, 318, 310, 310, 60},
        {id_Exit, "Exit", 318, 370, 310, 60},
        {id_BackOne, "1 Draw Back", 10, 310, 150, 40},
        {id_BackEight, "8 Draws Back", 10, 350, 150, 40},
        {id_FirstDraw, "First Entered Draw", 10, 390, 150, 40},
        {id_AheadOne, "1 Draw Ahead", 160, 310, 150, 40},
        {id_AheadEight, "8 Draws Ahead", 160, 350, 150, 40},
        {id_LastDraw, "Last Entered Draw", 160, 390, 150, 40},
    }};
}
