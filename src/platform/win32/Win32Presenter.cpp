#include "platform/win32/Win32Presenter.h"

#include <windows.h>

#include "platform/present/WindowZoom.h"
#include "platform/win32/WideText.h"
#include "platform/win32/Win32Icon.h"
#include "platform/win32/Win32Keys.h"

#include <algorithm>
#include <windowsx.h>

namespace platform {

namespace {

constexpr int screen_width = 640;
constexpr int screen_height = 480;
constexpr wchar_t window_class[] = L"pelk-analyzer";
// A caption, a system menu with Close, and a minimize box; no sizing border and no maximize box, for the
// picture is shown at a whole zoom only.
constexpr DWORD window_style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr UINT raise_message = WM_APP;

SIZE frame_of(int client_width, int client_height) {
    RECT outer{0, 0, client_width, client_height};
    AdjustWindowRectEx(&outer, window_style, FALSE, 0);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

} // namespace

base::Result<DesktopOpened> Win32Presenter::open(const DesktopRequest& request) {
    // Pixels as the screen has them, not enlarged again by the system on a display of high density.
    SetProcessDPIAware();
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = reinterpret_cast<WNDPROC>(&Win32Presenter::procedure);
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.lpszClassName = window_class;
    if (!RegisterClassExW(&type) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return base::Failure{"cannot register the window class"};

    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const ZoomArea usable{work.right - work.left, work.bottom - work.top};
    const SIZE frame = frame_of(0, 0);
    const int largest = largest_fitting_zoom(usable, {screen_width, screen_height}, {frame.cx, frame.cy});
    const int scale = request.scale > 0 ? std::min(request.scale, largest) : largest;
    const SIZE outer = frame_of(screen_width * scale, screen_height * scale);

    std::unique_ptr<Win32Presenter> presenter(new Win32Presenter);
    presenter->m_scale = scale;
    const HWND window = CreateWindowExW(0, window_class, wide_text(request.title).c_str(), window_style,
                                        work.left + std::max(0L, (usable.width - outer.cx) / 2),
                                        work.top + std::max(0L, (usable.height - outer.cy) / 2), outer.cx,
                                        outer.cy, nullptr, nullptr, instance, presenter.get());
    if (!window)
        return base::Failure{"Windows made no window (error " + std::to_string(GetLastError()) + ")"};
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    return DesktopOpened{std::move(presenter), scale};
}

Win32Presenter::~Win32Presenter() = default;

std::intptr_t __stdcall Win32Presenter::procedure(HWND__* window, unsigned message, std::uintptr_t w,
                                                  std::intptr_t l) {
    if (message == WM_NCCREATE) {
        auto* presenter = static_cast<Win32Presenter*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        presenter->m_window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(presenter));
    }
    auto* presenter = reinterpret_cast<Win32Presenter*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (presenter && presenter->handle(message, w, l))
        return 0;
    return DefWindowProcW(window, message, w, l);
}

// True when the message is handled here, false for the system's own handling.
bool Win32Presenter::handle(unsigned message, std::uintptr_t w, std::intptr_t l) {
    const int x = GET_X_LPARAM(l) / m_scale;
    const int y = GET_Y_LPARAM(l) / m_scale;
    switch (message) {
    case WM_PAINT:
        paint();
        return true;
    case WM_ERASEBKGND:
        return true; // the paint covers every pixel
    case WM_CLOSE:
        m_events.push_back(InputEvent::close_request());
        return true;
    case WM_LBUTTONDOWN:
        SetCapture(m_window); // the button's release comes here wherever the mouse is
        m_events.push_back(InputEvent::mouse(InputEventType::MouseDown, x, y));
        return true;
    case WM_LBUTTONUP:
        ReleaseCapture();
        m_events.push_back(InputEvent::mouse(InputEventType::MouseUp, x, y));
        return true;
    case WM_MOUSEMOVE:
        m_events.push_back(InputEvent::mouse(InputEventType::MouseMove, x, y));
        return true;
    // F10, Alt and whatever is pressed with Alt come as system keys; the window system makes them open
    // the menus of its own windows, so the system never sees them and opens no menu of its own.
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP: {
        char character = 0;
        const Key key = key_of(static_cast<unsigned>(w), character);
        const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
        const bool repeat = down && (l & (1 << 30)) != 0;
        if (key != Key::None && (!repeat || key_repeats(key)))
            m_events.push_back(down ? InputEvent::key_down(key, character)
                                    : InputEvent::key_up(key, character));
        return key != Key::None;
    }
    case raise_message:
        if (IsIconic(m_window))
            ShowWindow(m_window, SW_RESTORE);
        // On top of the other windows also where no window manager restacks the foreground window (Wine).
        SetWindowPos(m_window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetForegroundWindow(m_window);
        return true;
    default:
        return false;
    }
}

void Win32Presenter::paint() {
    PAINTSTRUCT paint{};
    const HDC canvas = BeginPaint(m_window, &paint);
    if (!m_dib.empty()) {
        BITMAPINFO format{};
        format.bmiHeader.biSize = sizeof format.bmiHeader;
        format.bmiHeader.biWidth = m_shown.width();
        format.bmiHeader.biHeight = -m_shown.height(); // rows from the top down
        format.bmiHeader.biPlanes = 1;
        format.bmiHeader.biBitCount = 32;
        format.bmiHeader.biCompression = BI_RGB;
        SetStretchBltMode(canvas, COLORONCOLOR); // each pixel a square of the zoom
        const int width = m_shown.width(), height = m_shown.height();
        StretchDIBits(canvas, 0, 0, width * m_scale, height * m_scale, 0, 0, width, height, m_dib.data(),
                      &format, DIB_RGB_COLORS, SRCCOPY);
    }
    EndPaint(m_window, &paint);
}

void Win32Presenter::present(const Bitmap& screen) {
    if (!m_shown.take(screen))
        return;
    m_dib.resize(m_shown.pixels().size());
    std::ranges::transform(m_shown.pixels(), m_dib.begin(), [](Color c) {
        return std::uint32_t{c.red} << 16 | std::uint32_t{c.green} << 8 | c.blue;
    });
    InvalidateRect(m_window, nullptr, FALSE);
    UpdateWindow(m_window);
}

// Handles the messages that have come, until one brings an input event; true when one did.
bool Win32Presenter::handle_messages() {
    MSG message;
    while (m_events.empty() && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            m_events.push_back(InputEvent::close_request());
        DispatchMessageW(&message);
    }
    return !m_events.empty();
}

InputEvent Win32Presenter::next_event() {
    const InputEvent event = m_events.front();
    m_events.pop_front();
    return event;
}

// MWMO_INPUTAVAILABLE: also for messages that came before the wait, which handle_messages may have left.
InputEvent Win32Presenter::wait_event() {
    while (!handle_messages())
        MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    return next_event();
}

InputEvent Win32Presenter::wait_event_for(int milliseconds) {
    const std::int64_t due = steady_milliseconds() + milliseconds;
    while (!handle_messages()) {
        const std::int64_t left = due - steady_milliseconds();
        if (left <= 0)
            return InputEvent::timeout();
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(left), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
    return next_event();
}

std::int64_t Win32Presenter::steady_milliseconds() const {
    return static_cast<std::int64_t>(GetTickCount64());
}

void Win32Presenter::minimize() {
    ShowWindow(m_window, SW_MINIMIZE);
}

void Win32Presenter::raise() {
    PostMessageW(m_window, raise_message, 0, 0);
}

// The large icon at the size the system asks for, by a whole zoom; the small one is the system's to shrink.
void Win32Presenter::set_icon(const Icon& icon) {
    const int factor = std::max(1, GetSystemMetrics(SM_CXICON) / std::max(1, icon.picture.width()));
    for (HICON old : m_icons)
        if (old)
            DestroyIcon(old);
    m_icons[0] = icon_handle(enlarged(icon, factor));
    m_icons[1] = icon_handle(icon);
    SendMessageW(m_window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_icons[0]));
    SendMessageW(m_window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_icons[1]));
}

} // namespace platform
