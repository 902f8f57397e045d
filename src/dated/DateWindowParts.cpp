/*
 * Paints the picture shared by the date windows in two layers: DrawDateFrame draws the fixed
 * panels, grid and headings, and PaintCalendar writes the selected draw into them. The frame has
 * to be painted first, or it would cover the calendar's texts. Both layers use the same spacing,
 * 40 by 36 for the days and 55 for the number boxes, so their coordinates must change together.
 */
#include "dated/DateWindowParts.h"

#include "data/DrawCalendar.h"
#include "shell/DrawingPrimitives.h"
#include "shell/NumberText.h"
#include "shell/PaletteColors.h"

#include <string>

void DrawDateFrame(platform::Canvas& canvas, const DatePrompt& prompt) {
    canvas.set_background_color(LightGrey);
    DrawFrame(canvas, 1, 1, 636, 438, 3, Red);
    DrawFrame(canvas, 5, 5, 313, 434, 3, Magenta);
    DrawFrame(canvas, 313, 5, 632, 434, 3, Magenta);

    canvas.set_text_color(DarkBlue);
    canvas.text_out(335, 60, "Tarnovelshire 'Pelk' Numbers Drawn on:");
    canvas.text_out(prompt.x, 276, prompt.text);

    for (int g = 0; g <= 7; ++g) {
        int x = 20 + 40 * g;
        // The inner lines start at 50, which leaves the top band undivided for the month caption.
        bool outer = g == 0 || g == 7;
        DrawLine(canvas, x, outer ? 14 : 50, x, outer ? 301 : 300, LineStyle::Solid, 2, Blue);
    }
    for (int h = 0; h <= 8; ++h)
        DrawLine(canvas, 21, 14 + 36 * h, 300, 14 + 36 * h, LineStyle::Solid, 2, Blue);

    for (int g = 1; g <= 5; ++g)
        DrawFrame(canvas, 290 + 55 * g, 158, 325 + 55 * g, 194, 3, Magenta);

    canvas.set_text_color(Yellow);
    for (int g = 0; g <= 6; ++g)
        canvas.text_out(27 + 40 * g, 60, DayNames[g], 3);
}

void PaintCalendar(platform::Canvas& canvas, int selectedDraw, const Draw& numbers) {
    DrawDate date = DateOfDraw(selectedDraw);
    canvas.set_background_color(LightGrey);
    canvas.set_text_color(Yellow);
    canvas.text_out(320, 96, CentredDateText(date));
    canvas.set_text_color(Black);
    canvas.text_out(82, 24, MonthCaption(date.month, date.year));

    MonthSheet sheet = MonthGrid(date.month, date.year);
    // The selected day is found by comparing texts, so DayText and the cells of MonthGrid must
    // write a day alike.
    std::string selectedDay = DayText(date.day);
    for (int r = 0; r < 6; ++r) {
        for (int k = 0; k < 7; ++k) {
            const std::string& cell = sheet[r][k];
            int x = 40 * k;
            int y = 36 * r;
            // The first cell's frame spans 25 to 54 across and 91 to 116 down, inside the grid
            // lines at 20 and 60, and 86 and 122.
            DrawFrame(canvas, 25 + x, 91 + y, 54 + x, 116 + y, 3, cell == selectedDay ? Red : LightGrey);
            // Blanks are narrower than digits: a blank cell takes one more, so that it covers the day
            // another month wrote there.
            std::string text = cell == "  " ? "   " : cell;
            canvas.text_out(28 + x, 96 + y, " " + text + " ");
        }
    }

    canvas.set_text_color(Blue);
    // For i = 1 the text starts at 351, inside the box that DrawDateFrame drew from 345 to 380.
    for (int i = 1; i <= 5; ++i)
        canvas.text_out(296 + 55 * i, 168, " " + NumberText(numbers.numbers[i - 1], 2) + " ");
}
