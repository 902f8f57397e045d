/*
 * Runs the main window and supplies the behaviour that the windows opened over it share. Commands
 * and button ids pass through two tables of number ranges to a handler, which typically changes
 * the shared selections and then repaints the chart area or sends a redraw command. WindowState
 * tells the handlers which window is in front, and several refuse to act in the wrong state. A
 * window's constructor sets that state; Exit and ExitView must put it back, together with the menu
 * items grayed on opening.
 */
#include "shell/TAnalyzerWindow.h"

#include "data/DrawHistory.h"
#include "platform/window/WindowSystem.h"
#include "resources/DialogResources.h"
#include "resources/MenuResources.h"
#include "resources/PictureResources.h"
#include "shell/CommandNumbers.h"
#include "shell/DateSteps.h"
#include "shell/RandomSet.h"
#include "shell/ResourcePictures.h"
#include "shell/SharedSelections.h"
#include "shell/TAnalyzerApp.h"
#include "shell/WindowStates.h"
#include "shell/WindowTitle.h"

#include <array>

using platform::WindowStyle;

namespace {

constexpr platform::Rect WholeScreen{0, 0, 640, 480};

// In creation order, which is also the order Tab moves the focus in.
constexpr std::array<ButtonPlace, 11> MainWindowButtons = {{
    {id_Frequency, "Frequency Analyses", 10, 260, 229, 35},
    {id_Regression, "Regression Analyses", 30, 295, 229, 35},
    {id_Conjunction, "Conjunction Analyses", 50, 330, 229, 35},
    {id_Overdue, "'OVERDUE' Chart", 70, 365, 229, 35},
    {id_FrequencyChart, "Frequency Chart", 90, 400, 229, 35},
    {id_Patterns, "Patterns", 399, 260, 229, 35},
    {id_Skipping, "Skipping Habit Table", 379, 295, 229, 35},
    {id_Archives, "Archives and Trend Analyses", 359, 330, 229, 35},
    {id_EnterData, "Enter New or Change Old Data", 339, 365, 229, 35},
    {id_Random, "Random Generator", 319, 400, 229, 35},
    {id_ExitProgram, "Exit Program", 259, 260, 120, 70},
}};

// The main-menu items that are grayed while an analysis window is open.
constexpr std::array<int, 16> MainMenuItems = {
    cm_About,           cm_CheckNumbers, cm_PicksAgainstChance, cm_ChanceBand,
    cm_ChanceHelp,      cm_WheelNumbers, cm_HelpFrequency,      cm_HelpRegression,
    cm_HelpConjunction, cm_HelpOverdue,  cm_HelpChart,          cm_HelpPatterns,
    cm_HelpEntry,       cm_HelpArchives, cm_HelpSkipping,       cm_HelpRandom};

// View grays these items while a view of the chart or archive window is open, and ExitView enables
// them again.
constexpr std::array<int, 8> NavigationItems = {cm_Back100,    cm_Back200,    cm_Back500,    cm_Back1000,
                                                cm_Forward100, cm_Forward200, cm_Forward500, cm_Forward1000};

// The draws a "Go Back" or "Go Forward" item moves by: back is negative.
constexpr int MenuStep(int command) {
    constexpr int steps[] = {100, 200, 500, 1000};
    // The last two digits of the command, 1 to 4, pick the step, so one ending in 03 moves 500
    // draws. The Back and Forward items must both be numbered that way, with the Forward numbers
    // above the Back ones.
    const int draws = steps[command % 100 - 1];
    return command >= cm_Forward100 ? draws : -draws;
}

bool IsDateWindow(int state) {
    return state == ws_ChartDate || state == ws_EntryDate || state == ws_ArchiveDate;
}

// The date windows that step over the whole archive.
bool BrowsesArchive(int state) {
    return state == ws_ChartDate || state == ws_ArchiveDate;
}

// The date window's help item that its view grays: 1131, 1151 or 1161.
int DateHelpItem(int dateWindowState) {
    switch (dateWindowState) {
    case ws_ChartDate:
        return cm_HelpChartDate;
    case ws_EntryDate:
        return cm_HelpEntryDate;
    // Both callers pass date-window states alone, so this case stands for ws_ArchiveDate.
    default:
        return cm_HelpArchiveDate;
    }
}

// An analysis window over the idle main window; nothing while another is open, nor without a window.
void OpenOverMainWindow(TAnalyzerWindow& main, const TAnalyzerApp::WindowFactory* factory) {
    // The constructor of the window being opened moves WindowState away from ws_Main, so further
    // requests stop here until Exit sets it back.
    if (main.Selections().WindowState != ws_Main || !factory)
        return;
    // Graying waits for the checks above, since a request that opens nothing must leave the menu
    // usable.
    main.GrayMainMenu();
    main.App().MakeWindow((*factory)(main.App(), main));
}

} // namespace

// Both ends of a range are included and the first match wins, so a range must not take in a number
// meant for a later entry. The handler receives the number itself, which lets one handler serve a
// whole range. A new command placed between two ends gets their handler without a new entry.
const TAnalyzerWindow::Entry TAnalyzerWindow::CommandTable[] = {
    {cm_About, cm_About, &TAnalyzerWindow::ShowAbout},
    {cm_CheckNumbers, cm_PicksAgainstChance, &TAnalyzerWindow::OpenMenuWindow},
    {cm_WheelNumbers, cm_WheelNumbers, &TAnalyzerWindow::OpenMenuWindow},
    {cm_ChanceBand, cm_ChanceBand, &TAnalyzerWindow::SwitchChanceBand},
    {cm_ChanceHelp, cm_ChanceHelp, &TAnalyzerWindow::ShowHelp},
    {cm_HelpCheckNumbers, cm_HelpWheel, &TAnalyzerWindow::ShowHelp},
    {cm_Past208, cm_SinceFirst, &TAnalyzerWindow::SelectDrawsToTest},
    {cm_HelpFrequency, cm_HelpRandom, &TAnalyzerWindow::ShowHelp},
    {cm_HelpChartDate, cm_HelpChartView, &TAnalyzerWindow::ShowHelp},
    {cm_HelpEntryDate, cm_HelpEntryView, &TAnalyzerWindow::ShowHelp},
    {cm_HelpArchiveDate, cm_HelpTrendGraph, &TAnalyzerWindow::ShowHelp},
    {cm_Back100, cm_Back1000, &TAnalyzerWindow::GoBackOrForward},
    {cm_Forward100, cm_Forward1000, &TAnalyzerWindow::GoBackOrForward},
    {cm_Number1, cm_Number35, &TAnalyzerWindow::SelectNumber},
    {cm_RedrawCalendar, cm_ToggleEntryNumber, &TAnalyzerWindow::InternalRedraw},
};

// The windows share this table whichever buttons they show. An id in the analysis range without a
// registered window still counts as handled, though nothing opens.
const TAnalyzerWindow::Entry TAnalyzerWindow::ButtonTable[] = {
    {id_Draws208, id_Draws13, &TAnalyzerWindow::SelectDrawWindow},
    {id_Frequency, id_Random, &TAnalyzerWindow::OpenAnalysisWindow},
    {id_ExitProgram, id_ExitProgram, &TAnalyzerWindow::ExitProgram},
    {id_Exit, id_Exit, &TAnalyzerWindow::Exit},
    {id_NumberDown, id_NumberUp, &TAnalyzerWindow::StepNumber},
    {id_ExitView, id_ExitView, &TAnalyzerWindow::ExitView},
    {id_Generate, id_Generate, &TAnalyzerWindow::Generate},
    {id_View, id_View, &TAnalyzerWindow::View},
    {id_BackOne, id_LastDraw, &TAnalyzerWindow::Navigate},
};

// This constructor alone fills Emblem, so a window opened over the main one has none to paint.
// Loading the history and drawing the first random set here makes both ready before Run enters the
// message loop.
TAnalyzerWindow::TAnalyzerWindow(TAnalyzerApp& app)
    : platform::Window(app.System(), nullptr, MainWindowTitle(app.SimulateSeed())), m_app(app),
      Emblem(BitmapOf(EmblemBitmap())) {
    CreateButtons(MainWindowButtons);
    set_style(WindowStyle::Caption | WindowStyle::SystemMenu | WindowStyle::MinimizeBox);
    set_frame(WholeScreen);
    set_menu(*FindMenu("menum"));
    Selections().WindowState = ws_Main;
    app.LoadHistory();
    RandomSet() = GenerateRandomSet(app.ClockSeed());
    Selections().TestedNumber = 1;
}

// The shared state changes as soon as the window is constructed, not when it is shown. The
// destructor does not undo that; leaving through Exit or ExitView does.
TAnalyzerWindow::TAnalyzerWindow(TAnalyzerApp& app, TAnalyzerWindow& parent, std::string title,
                                 WindowStateValue windowState, const char* menuName,
                                 std::span<const ButtonPlace> buttons)
    : platform::Window(app.System(), &parent, WindowTitle(std::move(title), app.SimulateSeed())), m_app(app) {
    Selections().WindowState = windowState;
    // For the states that ask for it, the window starts on the last 208 draws; the others keep the
    // user's choice.
    if (ResetsDrawsToTest(windowState))
        Selections().DrawsToTest = 1;
    CreateButtons(buttons);
    // Unlike the main window, this one has no system menu. Its Exit handlers restore WindowState
    // and the menus before closing, and a close that went round them would skip that.
    set_style(WindowStyle::Caption);
    set_frame(WholeScreen);
    set_menu(*FindMenu(menuName));
}

TAnalyzerWindow::~TAnalyzerWindow() = default;

DrawHistory& TAnalyzerWindow::History() const {
    return m_app.History();
}

SharedSelections& TAnalyzerWindow::Selections() const {
    return m_app.Selections();
}

RandomNumbers& TAnalyzerWindow::RandomSet() const {
    return m_app.RandomSet();
}

void TAnalyzerWindow::CreateButtons(std::span<const ButtonPlace> buttons) {
    // A ButtonPlace holds a width and height, but a rectangle takes its right and bottom edges:
    // 10, 260, 229, 35 becomes {10, 260, 239, 295}.
    for (const ButtonPlace& b : buttons)
        add_button(b.id, b.caption, {b.x, b.y, b.x + b.width, b.y + b.height});
}

void TAnalyzerWindow::RepaintChartArea() {
    // The background is not erased first, so the painting has to cover the old chart itself.
    invalidate(ChartArea, platform::Erase::No);
}

void TAnalyzerWindow::GrayMainMenu() {
    // The menu is reached through the application, so an analysis window can call EnableMainMenu
    // and undo this on the main window's menu.
    for (int item : MainMenuItems)
        m_app.MainWindow().menu()->set_enabled(item, false);
}

void TAnalyzerWindow::EnableMainMenu() {
    for (int item : MainMenuItems)
        m_app.MainWindow().menu()->set_enabled(item, true);
}

void TAnalyzerWindow::SendInternalCommand(int command) {
    // The command is addressed to the main window, whichever window asks. The redraw numbers are
    // in CommandTable, which leads them to InternalRedraw.
    system().send_command(m_app.MainWindow(), command);
}

void TAnalyzerWindow::RedrawAfterSelection() {
    // The skipping window is redrawn by its own command, while the others need just their chart
    // area painted again.
    if (Selections().WindowState == ws_Skipping)
        SendInternalCommand(cm_RedrawSkipping);
    else
        RepaintChartArea();
}

bool TAnalyzerWindow::Dispatch(std::span<const Entry> table, int number) {
    for (const Entry& entry : table) {
        if (number >= entry.first && number <= entry.last) {
            (this->*entry.handler)(number);
            // True means that the number has an entry, even if the handler then declined to act.
            return true;
        }
    }
    return false;
}

bool TAnalyzerWindow::on_command(int command) {
    return Dispatch(CommandTable, command);
}

bool TAnalyzerWindow::on_button(int id) {
    return Dispatch(ButtonTable, id);
}

void TAnalyzerWindow::on_paint(platform::Canvas& canvas) {
    // Emblem is empty in windows over the main one, and in the main window once on_destroy has
    // released it.
    if (Emblem)
        DrawEmblem(canvas, 260, 40);
}

void TAnalyzerWindow::DrawEmblem(platform::Canvas& canvas, int x, int y) {
    platform::Canvas memory(*Emblem);
    canvas.bit_blt(x, y, Emblem->width(), Emblem->height(), memory, 0, 0);
}

void TAnalyzerWindow::on_destroy() {
    Emblem.reset();
}

void TAnalyzerWindow::ShowAbout(int) {
    m_app.ExecDialog(*this, "ABOUT");
}

void TAnalyzerWindow::ShowHelp(int command) {
    m_app.ExecDialog(*this, HelpDialogFor(command));
}

void TAnalyzerWindow::SelectDrawsToTest(int command) {
    // cm_Past208 gives 1 and cm_SinceFirst gives 6, so the six items must be numbered without
    // gaps, in that order.
    Selections().DrawsToTest = static_cast<std::int16_t>(command - cm_Past208 + 1);
    RedrawAfterSelection();
}

void TAnalyzerWindow::SelectNumber(int command) {
    // Number 1 is command 601 and number 35 is command 635; this offset must follow if the
    // commands are renumbered.
    Selections().TestedNumber = static_cast<std::int16_t>(command - 600);
    RedrawAfterSelection();
}

void TAnalyzerWindow::SelectDrawWindow(int id) {
    // The buttons offer the choices 1 to 5; the sixth, all draws since the first, is reached
    // through the menu command.
    Selections().DrawsToTest = static_cast<std::int16_t>(id - id_Draws208 + 1);
    RepaintChartArea();
}

// "Number DOWN" and "Number UP": one number down or up, wrapping around from 1 to 35 and from 35 to 1.
void TAnalyzerWindow::StepNumber(int id) {
    SharedSelections& s = Selections();
    const int step = id == id_NumberUp ? 1 : -1;
    // The number is shifted to 0..34 for the remainder, and adding 35 keeps it from going
    // negative: 1 down gives (0 - 1 + 35) % 35 + 1 = 35, and 35 up gives 70 % 35 + 1 = 1.
    s.TestedNumber = static_cast<std::int16_t>((s.TestedNumber - 1 + step + 35) % 35 + 1);
    RedrawAfterSelection();
}

void TAnalyzerWindow::InternalRedraw(int command) {
    switch (command) {
    case cm_RedrawCalendar:
        RedrawCalendar();
        break;
    case cm_RedrawPatterns:
        RedrawPatterns();
        break;
    case cm_RedrawSkipping:
        RedrawSkipping();
        break;
    case cm_ToggleEntryNumber:
        ToggleEntryNumber();
        break;
    }
}

void TAnalyzerWindow::OpenAnalysisWindow(int id) {
    OpenOverMainWindow(*this, m_app.AnalysisWindowFor(id));
}

// The items of the main menu's Chance pop-up open their windows as the main window's buttons do.
void TAnalyzerWindow::OpenMenuWindow(int command) {
    OpenOverMainWindow(*this, m_app.MenuWindowFor(command));
}

void TAnalyzerWindow::SwitchChanceBand(int) {
    m_app.ToggleChanceBand();
}

void TAnalyzerWindow::ExitProgram(int) {
    // The program ends only from the idle main window, so an open analysis window must be left
    // first.
    if (Selections().WindowState == ws_Main)
        close();
}

void TAnalyzerWindow::Exit(int) {
    // A date window has to stay while its view is open, because ExitView works on the parent's
    // menu and returns to that window.
    if (IsViewState(Selections().WindowState))
        return;
    EnableMainMenu();
    // OpenOverMainWindow requires ws_Main, so without this no further analysis window would open.
    Selections().WindowState = ws_Main;
    close();
}

void TAnalyzerWindow::View(int) {
    int state = Selections().WindowState;
    if (!IsDateWindow(state))
        return;
    // The view is looked up before the menu is touched, so that nothing is grayed when there is no
    // view to bring it back.
    const TAnalyzerApp::WindowFactory* factory = m_app.ViewFor(state);
    if (!factory)
        return;
    menu()->set_enabled(DateHelpItem(state), false);
    // GoBackOrForward does not serve the entry window, so there is no navigation to block for its
    // view.
    if (state != ws_EntryDate)
        for (int item : NavigationItems)
            menu()->set_enabled(item, false);
    // Passing *this makes the date window the view's parent, which ExitView depends on.
    m_app.MakeWindow((*factory)(m_app, *this));
}

void TAnalyzerWindow::ExitView(int) {
    // The parent is the date window that opened this view, so this is the menu that View grayed.
    platform::Menu* dateMenu = parent()->menu();
    for (int item : NavigationItems)
        dateMenu->set_enabled(item, true);
    SharedSelections& s = Selections();
    // Pairs a view with the date window to return to. A new view needs a pair here, or WindowState
    // would go on naming the view after it has closed.
    constexpr std::array<std::pair<WindowStateValue, WindowStateValue>, 3> returns = {{
        {ws_FrequencyChart, ws_ChartDate},
        {ws_TrendGraph, ws_ArchiveDate},
        {ws_DataEntry, ws_EntryDate},
    }};
    for (auto [view, dateWindow] : returns) {
        if (s.WindowState == view) {
            s.WindowState = dateWindow;
            dateMenu->set_enabled(DateHelpItem(dateWindow), true);
            break;
        }
    }
    close();
}

void TAnalyzerWindow::Generate(int) {
    RepaintChartArea();
    // The seed is the clock alone, so two presses within the same centisecond give the same set.
    RandomSet() = GenerateRandomSet(m_app.ClockSeed());
}

// Steps of the chart and archive windows over the whole archive, and of the entry window over the last 208
// draws and the next one; the entry window keeps SelectedDraw in step with SelectedRecent.
void TAnalyzerWindow::Navigate(int id) {
    SharedSelections& s = Selections();
    if (s.WindowState == ws_EntryDate) {
        s.SelectedRecent = static_cast<std::int16_t>(RecentAfterStep(s.SelectedRecent, id));
        // Index 208 is the newest draw and 209 the one to be entered next: with 3000 draws, 1
        // gives 2792, 208 gives 2999 and 209 gives 3000.
        s.SelectedDraw = static_cast<std::int16_t>(History().DrawCount() - 209 + s.SelectedRecent);
    } else if (BrowsesArchive(s.WindowState)) {
        // DrawLimit is a count while SelectedDraw starts at 0, so the last draw that may be chosen
        // is DrawLimit - 1.
        s.SelectedDraw = static_cast<std::int16_t>(DrawAfterStep(s.SelectedDraw, s.DrawLimit - 1, id));
    } else {
        // In other states neither selection changes, so no redraw is sent.
        return;
    }
    SendInternalCommand(cm_RedrawCalendar);
}

void TAnalyzerWindow::GoBackOrForward(int command) {
    SharedSelections& s = Selections();
    // The entry window and the views ignore these items, even if their command arrives.
    if (!BrowsesArchive(s.WindowState))
        return;
    // MenuStep gives the direction by its sign: cm_Back200 passes -200, with the same upper limit
    // as in Navigate.
    s.SelectedDraw =
        static_cast<std::int16_t>(DrawAfterMove(s.SelectedDraw, s.DrawLimit - 1, MenuStep(command)));
    SendInternalCommand(cm_RedrawCalendar);
}
