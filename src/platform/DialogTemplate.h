#pragma once

#include <string>
#include <vector>

namespace platform {

// A modal dialog as data. Positions and sizes are dialog units (one unit = 2 pixels across and 2 down);
// the dialog's position is relative to its owner window's client area. Every dialog has a caption, a system
// menu with Close and a modal frame.
enum class DialogItemKind {
    StaticText,   // left-aligned text that wraps inside its rectangle
    CenteredText, // centred text that wraps inside its rectangle
    BlackFrame,   // the black outline of its rectangle
    Icon,         // the icon resource named by the text, at its own size from the rectangle's top left
    PushButton,
};

struct DialogItemTemplate {
    DialogItemKind kind = DialogItemKind::StaticText;
    int id = -1; // push buttons: 1 is OK
    std::string text;
    int x = 0, y = 0, width = 0, height = 0;
};

struct DialogTemplate {
    std::string name;
    std::string caption;
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<DialogItemTemplate> items;
};

} // namespace platform
