#include "platform/present/RaiseRequests.h"

#include <windows.h>

#include <future>
#include <thread>

namespace platform {

namespace {

// The channel is a message-only window named after the place, which another process finds by that name.
constexpr wchar_t channel_class[] = L"pelk-raise-channel";
constexpr UINT raise_message = WM_APP;

// Two spellings of one place name one channel.
std::wstring channel_name(const std::filesystem::path& place) {
    std::error_code error;
    const std::filesystem::path full =
        std::filesystem::weakly_canonical(std::filesystem::absolute(place, error), error);
    return (error ? place : full).native();
}

} // namespace

// The window, and the thread that owns it and waits for its messages.
struct RaiseListener::Channel {
    std::function<void()> on_request;
    std::thread thread;
    HWND window = nullptr;

    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
        if (message == raise_message) {
            // Whatever came in since the last look is one request: a burst of copies raises the window once.
            MSG later;
            while (PeekMessageW(&later, window, raise_message, raise_message, PM_REMOVE)) {
            }
            reinterpret_cast<Channel*>(GetWindowLongPtrW(window, GWLP_USERDATA))->on_request();
            return 0;
        }
        if (message == WM_CLOSE) {
            DestroyWindow(window);
            PostQuitMessage(0);
            return 0;
        }
        return DefWindowProcW(window, message, w, l);
    }
};

RaiseListener::RaiseListener(std::filesystem::path place, std::function<void()> on_request) {
    const std::wstring name = channel_name(place);
    // A live window of that name is another process's channel; a crashed copy's went with it.
    if (FindWindowExW(HWND_MESSAGE, nullptr, channel_class, name.c_str()))
        return;
    auto channel = std::make_unique<Channel>();
    channel->on_request = std::move(on_request);
    std::promise<HWND> made;
    std::future<HWND> window = made.get_future();
    channel->thread = std::thread([&made, &name, owner = channel.get()] {
        WNDCLASSEXW type{};
        type.cbSize = sizeof type;
        type.lpfnWndProc = Channel::procedure;
        type.hInstance = GetModuleHandleW(nullptr);
        type.lpszClassName = channel_class;
        RegisterClassExW(&type); // fails harmlessly when an earlier listener registered it
        HWND window = CreateWindowExW(0, channel_class, name.c_str(), 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      type.hInstance, nullptr);
        if (window)
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
        made.set_value(window);
        if (!window)
            return;
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0)
            DispatchMessageW(&message);
    });
    channel->window = window.get();
    if (!channel->window) {
        channel->thread.join();
        return;
    }
    m_channel = std::move(channel);
}

RaiseListener::~RaiseListener() {
    if (!listening())
        return;
    PostMessageW(m_channel->window, WM_CLOSE, 0, 0);
    m_channel->thread.join();
}

bool request_raise(const std::filesystem::path& place) {
    HWND window = FindWindowExW(HWND_MESSAGE, nullptr, channel_class, channel_name(place).c_str());
    if (!window)
        return false;
    // The copy the user just started may hand the foreground on to the one it asks.
    DWORD listener = 0;
    GetWindowThreadProcessId(window, &listener);
    AllowSetForegroundWindow(listener);
    return PostMessageW(window, raise_message, 0, 0) != 0;
}

} // namespace platform
