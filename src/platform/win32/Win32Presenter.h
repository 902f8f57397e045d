#pragma once

#include "platform/present/DesktopLoader.h"
#include "platform/present/Presenter.h"
#include "platform/present/ShownFrame.h"

#include <cstdint>
#include <deque>
#include <vector>

struct HWND__;
struct HICON__;

namespace platform {

// The framebuffer in a window of Windows' own, drawn with StretchDIBits at a whole zoom, redrawn only when
// the framebuffer changed or the window was uncovered. The mouse and keyboard become the window system's
// input, the frame's close button a close request; its minimize button minimizes the window.
class Win32Presenter : public Presenter {
  public:
    static base::Result<DesktopOpened> open(const DesktopRequest& request);
    // Leaves the window to the end of the process, which takes it away at once: destroying it first takes
    // seconds under Wine on a bare X server.
    ~Win32Presenter() override;

    void present(const Bitmap& screen) override;
    InputEvent wait_event() override;
    InputEvent wait_event_for(int milliseconds) override;
    std::int64_t steady_milliseconds() const override;
    void minimize() override;
    void raise() override;
    void set_icon(const Icon& icon) override;

  private:
    Win32Presenter() = default;
    static std::intptr_t __stdcall procedure(HWND__* window, unsigned message, std::uintptr_t w,
                                             std::intptr_t l);
    bool handle(unsigned message, std::uintptr_t w, std::intptr_t l);
    bool handle_messages();
    InputEvent next_event();
    void paint();

    HWND__* m_window = nullptr;
    HICON__* m_icons[2] = {}; // large and small, kept for as long as the window shows them
    int m_scale = 1;
    ShownFrame m_shown;
    std::vector<std::uint32_t> m_dib; // the frame shown as a top-down 32-bit DIB
    std::deque<InputEvent> m_events;  // what the window's messages brought, not yet taken
};

} // namespace platform
