/*
 * Lets the user gather a pool of numbers, choose a guarantee and make a wheel of tickets, which is
 * then shown page by page. The state lives in the application's WheelNumbers, which the
 * constructor fills and on_destroy empties; the handlers in between rely on it being set. Each
 * change drops a wheel that no longer fits and ends in Update, which sets the buttons and asks for
 * a repaint.
 */
#include "analyses/TWheelNumbersWindow.h"

#include "analyses/NumberGrid.h"
#include "analyses/WheelNumbersPicture.h"
#include "platform/window/PushButton.h"
#include "platform/window/WindowSystem.h"
#include "shell/CommandNumbers.h"
#include "shell/TAnalyzerApp.h"

#include <algorithm>
#include <array>

namespace {

// The guarantees of the buttons id_Guarantee2if2.. in order.
constexpr std::array<WheelGuarantee, 9> Guarantees = {
    {{2, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 3}, {3, 4}, {3, 5}, {4, 4}, {4, 5}}};

// The guarantee buttons need consecutive ids in the order of Guarantees, because on_button uses
// the distance from id_Guarantee2if2 as the index: "3 if 4" is + 5, and Guarantees[5] is {3, 4}.
constexpr std::array<ButtonPlace, 14> WheelButtons = {{
    {id_Guarantee2if2, "2 if 2", 7, 346, 69, 40},
    {id_Guarantee2if2 + 1, "2 if 3", 76, 346, 69, 40},
    {id_Guarantee2if2 + 2, "2 if 4", 145, 346, 69, 40},
    {id_Guarantee2if2 + 3, "2 if 5", 214, 346, 69, 40},
    {id_Guarantee2if2 + 4, "3 if 3", 283, 346, 69, 40},
    {id_Guarantee2if2 + 5, "3 if 4", 352, 346, 69, 40},
    {id_Guarantee2if2 + 6, "3 if 5", 421, 346, 69, 40},
    {id_Guarantee2if2 + 7, "4 if 4", 490, 346, 69, 40},
    {id_Guarantee4if5, "4 if 5", 559, 346, 69, 40},
    {id_MakeWheel, "Make Wheel", 7, 392, 145, 40},
    {id_ClearPool, "Clear Pool", 152, 392, 120, 40},
    {id_TicketsUp, "Tickets Up", 272, 392, 120, 40},
    {id_TicketsDown, "Tickets Down", 392, 392, 120, 40},
    {id_Exit, "Exit", 512, 392, 120, 40},
}};

// Both limits are allowed. Update grays the Make Wheel button by this test, and MakeTheWheel
// applies it again before searching.
bool CanMakeWheel(const WheelChoice& choice) {
    const int v = static_cast<int>(choice.pool.size());
    return v >= SmallestPool && v <= LargestPool;
}

// The 0 for a missing wheel makes TurnPage refuse every step and keeps Tickets Down grayed.
int TicketCount(const WheelChoice& choice) {
    return choice.wheel ? static_cast<int>(choice.wheel->tickets.size()) : 0;
}

} // namespace

TWheelNumbersWindow::TWheelNumbersWindow(TAnalyzerApp& app, TAnalyzerWindow& parent)
    : TAnalyzerWindow(app, parent, "Wheel Numbers", ws_WheelNumbers, "menu16", WheelButtons) {
    // Starts a fresh choice in place of any earlier one. It must precede Update, which reads it
    // through Choice().
    App().WheelNumbers().emplace();
    Update();
}

// Valid only between the emplace in the constructor and the reset in on_destroy, as the optional
// is not tested here. The choice belongs to the application, which is why a const method can
// return it for writing.
WheelChoice& TWheelNumbersWindow::Choice() const {
    return *App().WheelNumbers();
}

void TWheelNumbersWindow::on_paint(platform::Canvas& canvas) {
    DrawWheelNumbers(canvas, Choice());
}

bool TWheelNumbersWindow::on_button(int id) {
    if (id >= id_Guarantee2if2 && id <= id_Guarantee4if5)
        ChooseGuarantee(Guarantees[static_cast<std::size_t>(id - id_Guarantee2if2)]);
    else if (id == id_MakeWheel)
        MakeTheWheel();
    else if (id == id_ClearPool) {
        // The guarantee is kept; only the pool and the wheel made of it go.
        Choice().pool.clear();
        Choice().wheel.reset();
        Update();
    } else if (id == id_TicketsUp || id == id_TicketsDown)
        TurnPage(id == id_TicketsUp ? -1 : 1);
    else
        return TAnalyzerWindow::on_button(id);
    return true;
}

void TWheelNumbersWindow::on_left_button_down(int x, int y) {
    TogglePoolNumber(GridNumber(x, y));
}

bool TWheelNumbersWindow::on_key(platform::Key key, char character) {
    // The page keys count only while this window is in front. They are then reported as handled
    // even if there is no further page; other keys go to the base class.
    if (system().front_window() == this && (key == platform::Key::PageUp || key == platform::Key::PageDown)) {
        TurnPage(key == platform::Key::PageUp ? -1 : 1);
        return true;
    }
    return TAnalyzerWindow::on_key(key, character);
}

void TWheelNumbersWindow::NumberTyped(int number) {
    TogglePoolNumber(number);
}

void TWheelNumbersWindow::on_destroy() {
    App().WheelNumbers().reset();
    TAnalyzerWindow::on_destroy();
}

// A wheel belongs to the pool and the guarantee it was made of: a change to either takes it away.
void TWheelNumbersWindow::TogglePoolNumber(int number) {
    std::vector<int>& pool = Choice().pool;
    // 0 names no number, so the pool and its wheel stay as they are.
    if (number == 0)
        return;
    // A held number is taken out. A new one goes in at its upper bound, which keeps the pool
    // ascending: 12 lands between 5 and 20. When the pool is full the method returns early, so
    // that the wheel is not lost for nothing.
    if (auto held = std::ranges::find(pool, number); held != pool.end())
        pool.erase(held);
    else if (static_cast<int>(pool.size()) < LargestPool)
        pool.insert(std::ranges::upper_bound(pool, number), number);
    else
        return;
    Choice().wheel.reset();
    Update();
}

void TWheelNumbersWindow::ChooseGuarantee(WheelGuarantee guarantee) {
    // Choosing the current guarantee again must not discard its wheel.
    if (guarantee == Choice().guarantee)
        return;
    Choice().guarantee = guarantee;
    Choice().wheel.reset();
    Update();
}

// The search of --wheel with its budget, so that the window shows the command's very tickets; a wheel that
// failed its check is not shown.
void TWheelNumbersWindow::MakeTheWheel() {
    WheelChoice& choice = Choice();
    // A wheel still present belongs to the current pool and guarantee, so there is nothing new to
    // search for.
    if (!CanMakeWheel(choice) || choice.wheel)
        return;
    Wheel wheel = MakeWheel(choice.pool, choice.guarantee, App().WheelSeconds());
    // On a failed check the choice stays without a wheel, as the test above let only that state
    // through, and Make Wheel remains available.
    if (wheel.check.holds)
        choice.wheel = std::move(wheel);
    // Dropping a wheel leaves firstShown as it was, so the new one has to be put on its first page
    // here.
    choice.firstShown = 0;
    Update();
}

void TWheelNumbersWindow::TurnPage(int pages) {
    WheelChoice& choice = Choice();
    // firstShown counts tickets, not pages. It moves from 0 in whole pages, so it stays a multiple
    // of TicketsPerPage, and the last page may be partly filled.
    const int first = choice.firstShown + pages * TicketsPerPage;
    if (first < 0 || first >= TicketCount(choice))
        return;
    choice.firstShown = first;
    Update();
}

void TWheelNumbersWindow::Update() {
    const WheelChoice& choice = Choice();
    const int v = static_cast<int>(choice.pool.size());
    // Graying a button does not alter the guarantee already chosen, which stays in force when the
    // pool shrinks.
    for (std::size_t i = 0; i < Guarantees.size(); ++i)
        button(id_Guarantee2if2 + static_cast<int>(i))->set_grayed(Guarantees[i].m > v);
    button(id_MakeWheel)->set_grayed(!CanMakeWheel(choice) || choice.wheel.has_value());
    button(id_ClearPool)->set_grayed(choice.pool.empty());
    // firstShown can be left over from a dropped wheel, so the wheel itself is tested as well.
    button(id_TicketsUp)->set_grayed(choice.firstShown == 0 || !choice.wheel);
    button(id_TicketsDown)->set_grayed(choice.firstShown + TicketsPerPage >= TicketCount(choice));
    RepaintChartArea();
}
