#pragma once

#include "platform/present/Presenter.h"
#include "platform/present/ShownFrame.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What the page asks of the program beside the mouse and the keyboard: one of its own buttons, by name,
// with the name of the file the user picked for it, if any. A picked file waits in the current folder.
struct PageCommand {
    std::string name;
    std::string file;
};

// The framebuffer on the page's canvas, zoomed by the largest whole factor that fits the browser window
// (page.js), and the browser's mouse and keyboard as the window system's input, as on the desktop. The
// files that the program writes in the downloads folder are handed to the browser as downloads.
class WebPresenter : public Presenter {
  public:
    using CommandHandler = std::function<void(const PageCommand&)>;

    // The page gets the title; a zoom limit above 0 is the largest zoom the page takes.
    WebPresenter(std::string_view title, int zoom_limit, std::filesystem::path downloads);

    // Called from wait_event, where the program waits with nothing left to do: the handler may run modal
    // dialogs of its own.
    void on_page_command(CommandHandler handler) { m_commands = std::move(handler); }

    void present(const Bitmap& screen) override;
    InputEvent wait_event() override { return wait_event_for(-1); }
    // A negative time waits for the next event however long it takes.
    InputEvent wait_event_for(int milliseconds) override;
    std::int64_t steady_milliseconds() const override;
    void minimize() override {}
    void raise() override {}
    void set_icon(const Icon& icon) override;

  private:
    void show_icon();
    void deliver_downloads();

    std::filesystem::path m_downloads;
    CommandHandler m_commands;
    std::optional<Icon> m_icon; // the page's icon, before the page shows it
    ShownFrame m_shown;
    std::vector<std::uint8_t> m_rgba; // the same as the canvas takes it
};

} // namespace platform
