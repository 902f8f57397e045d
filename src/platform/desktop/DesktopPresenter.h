#pragma once

#include "platform/present/DesktopLoader.h"
#include "platform/present/Presenter.h"
#include "platform/present/ShownFrame.h"

#include <cstdint>
#include <optional>
#include <vector>

union SDL_Event;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

// The framebuffer in a real window through SDL2, scaled by an integer with nearest neighbour, redrawn
// only when the framebuffer changed or the window was uncovered. The real mouse and keyboard become the
// window system's input; the window's close button becomes a close request.
class DesktopPresenter : public Presenter {
  public:
    // A driver that shows nothing (offscreen, dummy) is refused rather than running unseen.
    static base::Result<DesktopOpened> open(const DesktopRequest& request);
    ~DesktopPresenter() override;

    void present(const Bitmap& screen) override;
    InputEvent wait_event() override;
    InputEvent wait_event_for(int milliseconds) override;
    std::int64_t steady_milliseconds() const override;
    void minimize() override;
    void raise() override;
    void set_icon(const Icon& icon) override;

  private:
    DesktopPresenter() = default;
    void redraw();
    // The window system's input of an SDL event; nothing for the events that bring none.
    std::optional<InputEvent> input_of(const SDL_Event& event);

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
    std::uint32_t m_raise_event = 0; // the event type raise() posts to the loop
    int m_scale = 1;
    ShownFrame m_shown;
};

} // namespace platform
