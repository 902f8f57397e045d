#pragma once

#include "platform/Bitmap.h"
#include "platform/Rect.h"
#include "platform/window/Window.h"
#include "shell/RandomSet.h"
#include "shell/TypedNumber.h"
#include "shell/WindowStates.h"

#include <optional>
#include <span>
#include <string>

class DrawHistory;
class TAnalyzerApp;
struct SharedSelections;

// The picture area of the windows that repaint through it; their buttons stand in a row below it.
inline constexpr platform::Rect ChartArea{3, 3, 637, 394};

// A push button of a window: its id, its caption, and where it stands in the client area.
struct ButtonPlace {
    int id;
    const char* caption;
    int x, y, width, height;
};

// The class of the main window and the base of every analysis window. It carries the one command table of
// the system: every menu command, every button notification and the internal redraw commands are handled
// here, in whichever window receives them, and each handler branches on WindowState where the same number
// means different things in different windows. A derived window overrides on_button, on_command or
// on_left_button_down for the few entries of its own and passes everything else on to this class.
// Every redraw goes through painting: a handler changes the selections and marks the part of the picture
// that shows them, and the window's paint routine draws it.
class TAnalyzerWindow : public platform::Window {
  public:
    // The main window: history loaded, the first random set drawn, WindowState ws_Main, TestedNumber 1.
    explicit TAnalyzerWindow(TAnalyzerApp& app);
    ~TAnalyzerWindow() override;

    TAnalyzerApp& App() const { return m_app; }
    // The state of the run, held by the application the window was made with.
    DrawHistory& History() const;
    SharedSelections& Selections() const;
    RandomNumbers& RandomSet() const;

    // Marks ChartArea for the next paint, without erasing: the paint routine clears what it draws over.
    void RepaintChartArea();
    // Grays, or enables again, the About and help items of the main window's menu.
    void GrayMainMenu();
    void EnableMainMenu();
    // Sends an internal command to the main window; it reaches the front window's table and is handled
    // before the call returns.
    void SendInternalCommand(int command);
    // The redraw after a new number or draws-to-test selection: the skipping table marks its table, every
    // other window its chart area.
    void RedrawAfterSelection();

  protected:
    // An analysis window: a 640 x 480 captioned pop-up owned by parent, with its buttons and menu. The
    // windows of recent draws start on the last 208 draws (DrawsToTest 1).
    TAnalyzerWindow(TAnalyzerApp& app, TAnalyzerWindow& parent, std::string title,
                    WindowStateValue windowState, const char* menuName, std::span<const ButtonPlace> buttons);

    void on_paint(platform::Canvas& canvas) override;
    bool on_command(int command) override;
    bool on_button(int id) override;
    bool on_key(platform::Key key, char character) override;
    void on_timer() override;
    void on_destroy() override;

    // Typing a number 1..35, for the windows that pick numbers from the keyboard (TakesTypedNumbers): a
    // digit, or Enter while a digit waits for a second one. Each number typed, also the one a pause ends,
    // goes to NumberTyped.
    virtual bool TakesTypedNumbers() const { return false; }
    virtual void NumberTyped([[maybe_unused]] int number) {}

    // The redraws of the internal commands. Each marks its one part of the window for the next paint,
    // without erasing: that part draws over what it drew before, covering it. A window without that part
    // has nothing to redraw.
    virtual void RedrawCalendar() {}
    virtual void RedrawPatterns() {}
    virtual void RedrawSkipping() {}
    virtual void ToggleEntryNumber() {}

  private:
    // A digit, or Enter while a digit waits for a second one; false for any other key.
    bool TypeNumber(platform::Key key, char character);

    struct Entry {
        int first;
        int last;
        void (TAnalyzerWindow::*handler)(int number);
    };
    static const Entry CommandTable[];
    static const Entry ButtonTable[];
    bool Dispatch(std::span<const Entry> table, int number);

    void CreateButtons(std::span<const ButtonPlace> buttons);
    void DrawEmblem(platform::Canvas& canvas, int x, int y);

    // Handlers of the command table; each takes the command or button number it was reached by.
    void ShowAbout(int command);
    void ShowHelp(int command);
    void SelectDrawsToTest(int command);
    void SelectNumber(int command);
    void GoBackOrForward(int command);
    void InternalRedraw(int command);
    void SelectDrawWindow(int id);
    void OpenAnalysisWindow(int id);
    void OpenMenuWindow(int command);
    void SwitchChanceBand(int command);
    void ExitProgram(int id);
    void Exit(int id);
    void StepNumber(int id);
    void ExitView(int id);
    void Generate(int id);
    void View(int id);
    void Navigate(int id);

    TAnalyzerApp& m_app;
    std::optional<platform::Bitmap> Emblem;
    TypedNumber m_typedNumber;
};
