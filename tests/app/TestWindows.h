/*
 * Registers window factories with an application object, so that its buttons open small test
 * windows whose titles, states, menus and buttons are fixed here. Make binds a window class to a
 * state and a menu, and the factory it returns builds the window once it is given the application
 * and the parent. Date windows also write to the shared selections as they are constructed, so
 * opening one replaces whatever position was selected before. The redraw counter belongs to the
 * caller and must outlive the factories and the date windows.
 */
#pragma once

#include "shell/CommandNumbers.h"
#include "shell/SharedSelections.h"
#include "shell/TAnalyzerApp.h"
#include "shell/TAnalyzerWindow.h"

#include <memory>

// Stand-ins with the buttons and menus of the number-testing, date and view windows, so that the shared
// handlers can be exercised before those windows' own pictures exist. They paint nothing but the
// background; the date window counts its calendar redraws into the counter it was registered with.
inline constexpr ButtonPlace NumberButtons[] = {
    {id_NumberDown, "Number DOWN", 7, 395, 150, 40},
    {id_NumberUp, "Number UP", 157, 395, 150, 40},
    {id_Exit, "Exit", 527, 395, 105, 40},
};

class NumberTestWindow : public TAnalyzerWindow {
  public:
    NumberTestWindow(TAnalyzerApp& app, TAnalyzerWindow& parent, WindowStateValue state, const char* menu)
        : TAnalyzerWindow(app, parent, "Number Test", state, menu, NumberButtons) {}
};

inline constexpr ButtonPlace DateButtons[] = {
    {id_View, "View", 318, 310, 310, 60},          {id_Exit, "Exit", 318, 370, 310, 60},
    {id_BackOne, "1 Back", 10, 310, 150, 40},      {id_BackEight, "8 Back", 10, 350, 150, 40},
    {id_FirstDraw, "First", 10, 390, 150, 40},     {id_AheadOne, "1 Ahead", 160, 310, 150, 40},
    {id_AheadEight, "8 Ahead", 160, 350, 150, 40}, {id_LastDraw, "Last", 160, 390, 150, 40},
};

class DateTestWindow : public TAnalyzerWindow {
  public:
    DateTestWindow(TAnalyzerApp& app, TAnalyzerWindow& parent, WindowStateValue state, const char* menu,
                   int& calendarRedraws)
        : TAnalyzerWindow(app, parent, "Date Test", state, menu, DateButtons),
          m_calendarRedraws(calendarRedraws) {
        Selections().DrawLimit = 618;
        // The entry date window starts at 617, one below the limit, while the chart and archive
        // date windows start at 0.
        Selections().SelectedDraw = state == ws_EntryDate ? 617 : 0;
        Selections().SelectedRecent = 208;
    }

  protected:
    void RedrawCalendar() override { ++m_calendarRedraws; }

  private:
    // A reference, so the redraws of every date window opened add up in the caller's one counter.
    int& m_calendarRedraws;
};

inline constexpr ButtonPlace ViewButtons[] = {{id_ExitView, "Exit View", 527, 395, 105, 40}};

class ViewTestWindow : public TAnalyzerWindow {
  public:
    ViewTestWindow(TAnalyzerApp& app, TAnalyzerWindow& parent, WindowStateValue state, const char* menu)
        : TAnalyzerWindow(app, parent, "View Test", state, menu, ViewButtons) {}
};

template <class WindowClass, class... Extra>
TAnalyzerApp::WindowFactory Make(WindowStateValue state, const char* menu, Extra&... extra) {
    // The state and the menu pointer are copied because Make has returned by the time the factory
    // runs; the extras stay references to the caller's objects. For number and view windows the
    // pack is empty.
    return [=, &extra...](TAnalyzerApp& app, TAnalyzerWindow& parent) {
        return std::make_unique<WindowClass>(app, parent, state, menu, extra...);
    };
}

inline void RegisterTestWindows(TAnalyzerApp& app, int& calendarRedraws) {
    app.RegisterAnalysisWindow(id_Regression, Make<NumberTestWindow>(ws_Regression, "menu2"));
    app.RegisterAnalysisWindow(id_Skipping, Make<NumberTestWindow>(ws_Skipping, "menu9"));
    app.RegisterAnalysisWindow(id_FrequencyChart,
                               Make<DateTestWindow>(ws_ChartDate, "menu5", calendarRedraws));
    app.RegisterAnalysisWindow(id_EnterData, Make<DateTestWindow>(ws_EntryDate, "menu7", calendarRedraws));
    // A view is registered under the state of the date window it belongs to, not under a button:
    // ws_ChartDate leads to the window whose own state is ws_FrequencyChart.
    app.RegisterView(ws_ChartDate, Make<ViewTestWindow>(ws_FrequencyChart, "menu_1"));
    app.RegisterAnalysisWindow(id_Archives, Make<DateTestWindow>(ws_ArchiveDate, "menu8", calendarRedraws));
    app.RegisterView(ws_EntryDate, Make<ViewTestWindow>(ws_DataEntry, "menu_3"));
    app.RegisterView(ws_ArchiveDate, Make<ViewTestWindow>(ws_TrendGraph, "menu_2"));
}
