// Benchmarks of the window system's painting, reported as ratios to the plain fill of the 640 x 480
// framebuffer measured in the same run.
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/present/HeadlessPresenter.h"
#include "platform/window/WindowSystem.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace platform;

namespace {

constexpr Color light_grey{192, 192, 192};
constexpr Color red{255, 0, 0};
constexpr Color dark_blue{0, 0, 127};

const MenuTemplate& bench_menu() {
    static const MenuTemplate menu{"bench",
                                   {{"About", 0, {{"About This Program", 12, {}, false}}, false},
                                    {"Help",
                                     0,
                                     {{"First Help", 109, {}, false},
                                      {"Second Help", 110, {}, false},
                                      {"Third Help", 111, {}, false},
                                      {"Fourth Help", 112, {}, false}},
                                     true}}};
    return menu;
}

// A launcher window: caption with system-menu and minimize boxes, a menu bar, eleven push buttons and a
// paint routine that clears its client area and writes a line of text.
class BenchWindow : public Window {
  public:
    explicit BenchWindow(WindowSystem& system) : Window(system, nullptr, "Benchmark Window") {
        for (int row = 0; row < 5; ++row) {
            add_button(1000 + row, "Left Column Button",
                       Rect::from_size(10 + 20 * row, 260 + 35 * row, 229, 35));
            add_button(1005 + row, "Right Column Button",
                       Rect::from_size(399 - 20 * row, 260 + 35 * row, 229, 35));
        }
        add_button(1010, "Exit Program", Rect::from_size(259, 260, 120, 70));
        set_style(WindowStyle::Caption | WindowStyle::SystemMenu | WindowStyle::MinimizeBox);
        set_menu(bench_menu());
    }

  protected:
    void on_paint(Canvas& canvas) override {
        canvas.select_pen({PenStyle::Solid, 3, red});
        canvas.select_brush({light_grey});
        canvas.rectangle(1, 1, 637, 250);
        canvas.set_background_color(light_grey);
        canvas.set_text_color(dark_blue);
        canvas.text_out(20, 20, "A window of the size and make of the main window.");
    }
};

// The whole window exposed again, as after a move: frame, caption, menu bar, erased client area, the
// paint routine and every button.
void BM_FullRepaintWithMenuAndButtons(benchmark::State& state) {
    HeadlessPresenter presenter;
    WindowSystem system(presenter);
    Window& window = system.show(std::make_unique<BenchWindow>(system));
    system.process_pending();
    for (auto _ : state) {
        window.set_frame(window.frame());
        system.process_pending();
        benchmark::DoNotOptimize(system.screen().row(0));
    }
}
BENCHMARK(BM_FullRepaintWithMenuAndButtons);

// A pop-up of the menu bar opened from the keyboard and closed again, with the repaint of what it covered.
void BM_OpenAndCloseAPopUpMenu(benchmark::State& state) {
    HeadlessPresenter presenter;
    WindowSystem system(presenter);
    system.show(std::make_unique<BenchWindow>(system));
    system.process_pending();
    for (auto _ : state) {
        for (Key key : {Key::F10, Key::Right, Key::Down, Key::Escape, Key::Escape}) {
            system.post_input(InputEvent::key_down(key));
            system.post_input(InputEvent::key_up(key));
            system.process_pending();
        }
        benchmark::DoNotOptimize(system.screen().row(0));
    }
}
BENCHMARK(BM_OpenAndCloseAPopUpMenu);

} // namespace
