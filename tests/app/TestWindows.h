#pragma once

#include "CommandNumbers.h"
#include "SharedSelections.h"
#include "TAnalyzerApp.h"
#include "TAnalyzerWindow.h"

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
    NumberTestWindow(TAnalyzerApp& app, TAnalyzerWindow& parent, int state, const char* menu)
        : TAnalyzerWindow(app, parent, "Number Test", state, menu, NumberButtons) {
        Selections().DrawsToTest = 1;
    }
};

inline constexpr ButtonPlace DateButtons[] = {
    {id_View, "View", 318, 310, 310, 60},          {id_Exit, "Exit", 318, 370, 310, 60},
    {id_BackOne, "1 Back", 10, 310, 150, 40},      {id_BackEight, "8 Back", 10, 350, 150, 40},
    {id_FirstDraw, "First", 10, 390, 150, 40},     {id_AheadOne, "1 Ahead", 160, 310, 150, 40},
    {id_AheadEight, "8 Ahead", 160, 350, 150, 40}, {id_LastDraw, "Last", 160, 390, 150, 40},
};

class DateTestWindow : public TAnalyzerWindow {
  public:
    DateTestWindow(TAnalyzerApp& app, TAnalyzerWindow& parent, int state, const char* menu,
                   int& calendarRedraws)
        : TAnalyzerWindow(app, parent, "Date Test", state, menu, DateButtons),
          m_calendarRedraws(calendarRedraws) {
        Selections().DrawLimit = 618;
        Selections().SelectedDraw = state == 7 ? 617 : 0;
        Selections().SelectedRecent = 208;
    }

  protected:
    void RedrawCalendar() override { ++m_calendarRedraws; }

  private:
    int& m_calendarRedraws;
};

inline constexpr ButtonPlace ViewButtons[] = {{id_ExitView, "Exit View", 527, 395, 105, 40}};

class ViewTestWindow : public TAnalyzerWindow {
  public:
    ViewTestWindow(TAnalyzerApp& app, TAnalyzerWindow& parent, int state, const char* menu)
        : TAnalyzerWindow(app, parent, "View Test", state, menu, ViewButtons) {}
};

template <class WindowClass, class... Extra>
TAnalyzerApp::WindowFactory Make(int state, const char* menu, Extra&... extra) {
    return [=, &extra...](TAnalyzerApp& app, TAnalyzerWindow& parent) {
        return std::make_unique<WindowClass>(app, parent, state, menu, extra...);
    };
}

inline void RegisterTestWindows(TAnalyzerApp& app, int& calendarRedraws) {
    app.RegisterAnalysisWindow(id_Regression, Make<NumberTestWindow>(2, "menu2"));
    app.RegisterAnalysisWindow(id_Skipping, Make<NumberTestWindow>(9, "menu9"));
    app.RegisterAnalysisWindow(id_FrequencyChart, Make<DateTestWindow>(5, "menu5", calendarRedraws));
    app.RegisterAnalysisWindow(id_EnterData, Make<DateTestWindow>(7, "menu7", calendarRedraws));
    app.RegisterView(5, Make<ViewTestWindow>(11, "menu_1"));
    app.RegisterAnalysisWindow(id_Archives, Make<DateTestWindow>(8, "menu8", calendarRedraws));
    app.RegisterView(7, Make<ViewTestWindow>(13, "menu_3"));
    app.RegisterView(8, Make<ViewTestWindow>(12, "menu_2"));
}
