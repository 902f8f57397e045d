#include "platform/Font.h"
#include "resources/DialogResources.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

using platform::DialogItemKind;
using platform::DialogItemTemplate;
using platform::DialogTemplate;
using platform::Font;

namespace {

constexpr int PixelsPerDialogUnit = 2;

// The widest texts that the windows write at fixed points, and the first x they must not reach: the date
// windows' information panel ends in a frame of width 3 on x = 632, whose inner edge is x = 631.
struct PlacedText {
    std::string_view text;
    int x;
    int limit;
};

constexpr PlacedText PlacedTexts[] = {
    {"Select Start-Date for the Graph using Calendar", 324, 631},
    {"Select End-Date for the Chart using Calendar", 330, 631},
    {"Please use Calendar to Select the Date", 350, 631},
    {"Tarnovelshire 'Pelk' Numbers Drawn on:", 335, 631},
};

TEST(TextFit, PlacedTextsEndBeforeTheirLimit) {
    for (const PlacedText& placed : PlacedTexts)
        EXPECT_LE(placed.x + Font::system().text_width(placed.text), placed.limit) << placed.text;
}

// Every static text of every dialog wraps into its rectangle: no line wider than the rectangle, and no more
// lines than its height holds.
TEST(TextFit, DialogTextsWrapInsideTheirRectangles) {
    const Font& font = Font::system();
    int texts = 0;
    for (const DialogTemplate& dialog : AllDialogs()) {
        for (const DialogItemTemplate& item : dialog.items) {
            if (item.kind != DialogItemKind::StaticText && item.kind != DialogItemKind::CenteredText)
                continue;
            ++texts;
            const int width = item.width * PixelsPerDialogUnit;
            const int height = item.height * PixelsPerDialogUnit;
            const std::vector<std::string_view> lines = font.wrap(item.text, width);
            EXPECT_LE(static_cast<int>(lines.size()) * font.line_height(), height)
                << dialog.name << ": \"" << item.text << "\" needs " << lines.size() << " lines";
            for (std::string_view line : lines)
                EXPECT_LE(font.text_width(line), width) << dialog.name << ": \"" << line << "\"";
        }
    }
    EXPECT_GE(texts, 50) << "the help dialogs and the About box";
}

} // namespace
