// The keys every window of the analyzer takes itself, and the typing of numbers for the windows that
// pick them.

#include "shell/TAnalyzerWindow.h"

#include "platform/window/WindowSystem.h"
#include "shell/PictureSaving.h"
#include "shell/SharedSelections.h"
#include "shell/TAnalyzerApp.h"
#include "shell/WindowStates.h"

#include <cctype>

namespace {

// The first item of the menu's Help pop-up, the one at the right end of its bar; 0 when there is none.
int FirstHelpItem(const platform::Menu& menu) {
    for (const platform::MenuItemTemplate& popup : menu.bar())
        if (popup.rightAligned && !popup.items.empty())
            return popup.items.front().command;
    return 0;
}

} // namespace

// F12 saves a picture of the front window, F1 chooses the first item of its Help menu, where that item is
// offered. The C key shows or hides the chance band of the count charts for the rest of the run. A key that
// a dialog over the window passes on is for the dialog, not for the window behind it.
bool TAnalyzerWindow::on_key(platform::Key key, char character) {
    if (key == platform::Key::F12) {
        SaveFrontWindowPicture(m_app);
        return true;
    }
    if (system().front_window() != this)
        return false;
    if (TakesTypedNumbers() && TypeNumber(key, character))
        return true;
    if (key == platform::Key::F1) {
        const int help = menu() ? FirstHelpItem(*menu()) : 0;
        if (help != 0 && menu()->is_enabled(help))
            system().post_command(*this, help);
        return true;
    }
    if (key != platform::Key::Character || character != 'C' || !ShowsCountChart(Selections().WindowState))
        return false;
    m_app.ToggleChanceBand();
    RepaintChartArea();
    return true;
}

bool TAnalyzerWindow::TypeNumber(platform::Key key, char character) {
    std::optional<int> number;
    if (key == platform::Key::Character && std::isdigit(static_cast<unsigned char>(character)))
        number = m_typedNumber.Digit(character - '0');
    else if (key == platform::Key::Return && m_typedNumber.Waits())
        number = m_typedNumber.End();
    else
        return false;
    if (m_typedNumber.Waits())
        system().start_timer(*this, TypedNumber::PauseMilliseconds);
    else
        system().stop_timer(*this);
    if (number)
        NumberTyped(*number);
    return true;
}

// The pause after a first digit ends the number.
void TAnalyzerWindow::on_timer() {
    if (const std::optional<int> number = m_typedNumber.End())
        NumberTyped(*number);
}
