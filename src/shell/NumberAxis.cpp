/*
 * Draws the base line, the labels and then the vertical axis straight onto the canvas, keeping no
 * state between calls.
 */
#include "shell/NumberAxis.h"

#include "shell/DrawingPrimitives.h"
#include "shell/NumberText.h"
#include "shell/PaletteColors.h"

#include <string>

void DrawNumberAxis(platform::Canvas& canvas, platform::Color labelColor, int highlighted) {
    DrawLine(canvas, 38, 357, 630, 357, LineStyle::Solid, 3, DarkGreen);
    for (int n = 1; n <= 35; ++n) {
        // A width of 2 gives both substr calls a character to take: 7 becomes " 7", so its tens
        // place is blank.
        const std::string label = NumberText(n, 2);
        canvas.set_text_color(n == highlighted ? Yellow : labelColor);
        // Number 1 stands at x = 61 and 35 at x = 605, within the base line's 38 to 630.
        canvas.text_out(16 * n + 45, 363, label.substr(0, 1), 1);
        canvas.text_out(16 * n + 45, 376, label.substr(1, 1), 1);
    }
    DrawLine(canvas, 40, 5, 40, 356, LineStyle::Solid, 3, DarkGreen);
}
