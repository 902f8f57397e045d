/*
 * Shows a 640 by 480 framebuffer in an SDL window and turns SDL's events into the window system's
 * input. open() checks for a display, starts SDL, picks the scale and makes window, renderer and
 * texture in that order, each needing the one before. After that present() uploads a changed frame
 * to the texture and redraw() stretches it over the window, while the two wait calls pass events
 * through input_of() until one yields input. The scale chosen at opening is shared by drawing and
 * by the mouse coordinates.
 */
#include "platform/desktop/DesktopPresenter.h"

#include "platform/desktop/QuietStandardError.h"
#include "platform/desktop/X11Icon.h"
#include "platform/present/WindowZoom.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

constexpr int screen_width = 640;
constexpr int screen_height = 480;

std::string sdl_error(std::string_view what) {
    return std::string(what) + ": " + SDL_GetError();
}

// The display the environment names, which SDL could not open.
std::string unopened_display(const char* x11, const char* wayland) {
    if (x11 && *x11)
        return std::string("the display ") + x11 + " cannot be opened";
    if (wayland && *wayland)
        return std::string("the Wayland display ") + wayland + " cannot be opened";
    return "SDL opens no display";
}

// The keypad's keys: digits while Num Lock is on, else the keys printed under them.
Key keypad_key(SDL_Keycode code, bool num_lock, char& character) {
    // The two tables run in parallel, the index being the digit: with Num Lock off, keypad 7 is at
    // index 7 and gives Home. 0 and 5 have no navigation key here and give None.
    constexpr SDL_Keycode digits[] = {SDLK_KP_0, SDLK_KP_1, SDLK_KP_2, SDLK_KP_3, SDLK_KP_4,
                                      SDLK_KP_5, SDLK_KP_6, SDLK_KP_7, SDLK_KP_8, SDLK_KP_9};
    constexpr Key navigation[] = {Key::None, Key::End,   Key::Down, Key::PageDown, Key::Left,
                                  Key::None, Key::Right, Key::Home, Key::Up,       Key::PageUp};
    const auto found = std::ranges::find(digits, code);
    if (found == std::end(digits))
        return Key::None;
    const auto digit = found - std::begin(digits);
    if (!num_lock)
        return navigation[digit];
    character = static_cast<char>('0' + digit);
    return Key::Character;
}

// Sets character just for Key::Character and leaves it 0 otherwise. Letters come out in upper case
// whatever the state of Shift, since SDL's key code for a letter key is the same either way.
Key key_of(const SDL_Keysym& keysym, char& character) {
    const SDL_Keycode code = keysym.sym;
    character = 0;
    if (code >= SDLK_a && code <= SDLK_z) {
        character = static_cast<char>('A' + (code - SDLK_a));
        return Key::Character;
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        character = static_cast<char>('0' + (code - SDLK_0));
        return Key::Character;
    }
    switch (code) {
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_F1:
        return Key::F1;
    case SDLK_F4:
        return Key::F4;
    case SDLK_F10:
        return Key::F10;
    case SDLK_F12:
        return Key::F12;
    case SDLK_LALT:
    case SDLK_RALT:
        return Key::Alt;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return Key::Shift;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_PAGEUP:
        return Key::PageUp;
    case SDLK_PAGEDOWN:
        return Key::PageDown;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    default:
        // Keypad codes lie outside the ranges tested above, so they arrive here; any other unknown
        // key ends as Key::None.
        return keypad_key(code, (keysym.mod & KMOD_NUM) != 0, character);
    }
}

} // namespace

base::Result<DesktopOpened> DesktopPresenter::open(const DesktopRequest& request) {
    if (auto reachable = display_reachable(); !reachable)
        return reachable.error();
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    SDL_SetHint(SDL_HINT_APP_NAME, request.application_id.c_str());
    // SDL reads this hint when a texture is created, so it has to be set before the texture is
    // made below.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);

    // Lives until open() returns, so it also covers making the window and the renderer, not just
    // SDL_Init.
    const QuietStandardError quiet;
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return base::Failure{unopened_display(x11, wayland) + " (" + SDL_GetError() + ")"};
    // When it opens no display, SDL falls back to a driver that shows nothing.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver ? driver : "";
    if (name.empty() || name == "offscreen" || name == "dummy") {
        SDL_Quit();
        // With SDL_VIDEODRIVER set, the user may have chosen the driver, so the message names the
        // driver instead of blaming the display.
        if (!std::getenv("SDL_VIDEODRIVER"))
            return base::Failure{unopened_display(x11, wayland)};
        return base::Failure{"no usable video driver (SDL found only \"" + std::string(name) +
                             "\", which shows nothing)"};
    }
    // From here the presenter owns SDL: an early return destroys it, and its destructor releases
    // whatever was made so far and quits SDL. The error text is built before that happens.
    std::unique_ptr<DesktopPresenter> presenter(new DesktopPresenter);
    SDL_Rect usable{};
    // If SDL can't tell the usable area, the requested scale is taken as the limit, or 1 when none
    // was requested.
    const int largest = SDL_GetDisplayUsableBounds(0, &usable) == 0
                            ? largest_fitting_zoom({usable.w, usable.h}, {screen_width, screen_height})
                            : std::max(request.scale, 1);
    // A scale of 0 or less asks for the largest that fits. With a largest of 2, a request for 5
    // gives 2 and a request for 1 stays 1.
    const int scale = request.scale > 0 ? std::min(request.scale, largest) : largest;
    presenter->m_scale = scale;
    presenter->m_raise_event = SDL_RegisterEvents(1);
    // Hidden until the renderer is made, which may make the window anew for the renderer's needs.
    presenter->m_window =
        SDL_CreateWindow(request.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         screen_width * scale, screen_height * scale, SDL_WINDOW_HIDDEN);
    if (!presenter->m_window)
        return base::Failure{sdl_error("SDL made no window")};
    presenter->m_renderer = SDL_CreateRenderer(presenter->m_window, -1, 0);
    // A second try with the software renderer, for systems where no default renderer can be made.
    if (!presenter->m_renderer)
        presenter->m_renderer = SDL_CreateRenderer(presenter->m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!presenter->m_renderer)
        return base::Failure{sdl_error("cannot draw in the window")};
    // Made at the framebuffer's own size; the enlargement happens when redraw() copies it to the
    // window.
    presenter->m_texture = SDL_CreateTexture(presenter->m_renderer, SDL_PIXELFORMAT_RGB24,
                                             SDL_TEXTUREACCESS_STREAMING, screen_width, screen_height);
    if (!presenter->m_texture)
        return base::Failure{sdl_error("cannot make the screen texture")};
    SDL_ShowWindow(presenter->m_window);
    return DesktopOpened{std::move(presenter), scale};
}

DesktopPresenter::~DesktopPresenter() {
    // Released in the reverse order of making, as a texture belongs to its renderer and the
    // renderer to its window. The null checks serve an open() that stopped halfway.
    if (m_texture)
        SDL_DestroyTexture(m_texture);
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_Quit();
}

void DesktopPresenter::present(const Bitmap& screen) {
    if (!m_shown.take(screen))
        return;
    // The pitch is the length of one row in bytes, with pixels packed as the texture's RGB24
    // format expects.
    SDL_UpdateTexture(m_texture, nullptr, m_shown.pixels().data(),
                      m_shown.width() * static_cast<int>(sizeof(Color)));
    redraw();
}

void DesktopPresenter::redraw() {
    const SDL_Rect target{0, 0, screen_width * m_scale, screen_height * m_scale};
    SDL_RenderClear(m_renderer);
    SDL_RenderCopy(m_renderer, m_texture, nullptr, &target);
    SDL_RenderPresent(m_renderer);
}

InputEvent DesktopPresenter::wait_event() {
    SDL_Event event;
    while (SDL_WaitEvent(&event)) {
        if (const std::optional<InputEvent> input = input_of(event))
            return *input;
    }
    // SDL_WaitEvent returns 0 on an error. Reporting a close request lets the caller finish
    // instead of waiting on a broken queue.
    return InputEvent::close_request();
}

InputEvent DesktopPresenter::wait_event_for(int milliseconds) {
    // A fixed deadline keeps events that bring no input from stretching the wait: if one arrives
    // 30 ms into a wait of 100, the next round waits 70. A wait of 0 or less returns the timeout
    // without looking at the queue.
    const std::int64_t due = steady_milliseconds() + milliseconds;
    SDL_Event event;
    for (std::int64_t left = milliseconds; left > 0; left = due - steady_milliseconds()) {
        if (!SDL_WaitEventTimeout(&event, static_cast<int>(left)))
            continue;
        if (const std::optional<InputEvent> input = input_of(event))
            return *input;
    }
    return InputEvent::timeout();
}

std::int64_t DesktopPresenter::steady_milliseconds() const {
    return static_cast<std::int64_t>(SDL_GetTicks64());
}

std::optional<InputEvent> DesktopPresenter::input_of(const SDL_Event& event) {
    // Tested ahead of the switch because the type is registered at run time and can't be a case
    // label.
    if (event.type == m_raise_event) {
        if (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED)
            SDL_RestoreWindow(m_window);
        SDL_RaiseWindow(m_window);
        return std::nullopt;
    }
    switch (event.type) {
    case SDL_QUIT:
        return InputEvent::close_request();
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE)
            return InputEvent::close_request();
        // The texture still holds the last frame, so an uncovered window is repainted without a
        // new present().
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_RESTORED)
            redraw();
        return std::nullopt;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        // Integer division maps each block of window pixels to one framebuffer pixel: at scale 3,
        // x from 0 to 2 gives 0 and 1919 gives 639.
        return InputEvent::mouse(event.type == SDL_MOUSEBUTTONDOWN ? InputEventType::MouseDown
                                                                   : InputEventType::MouseUp,
                                 event.button.x / m_scale, event.button.y / m_scale);
    case SDL_MOUSEMOTION:
        return InputEvent::mouse(InputEventType::MouseMove, event.motion.x / m_scale,
                                 event.motion.y / m_scale);
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        char character = 0;
        const Key key = key_of(event.key.keysym, character);
        // Repeats from a held key pass just for the keys key_repeats() accepts; the others report
        // their first press alone.
        if (key == Key::None || (event.key.repeat && !key_repeats(key)))
            return std::nullopt;
        return event.type == SDL_KEYDOWN ? InputEvent::key_down(key, character)
                                         : InputEvent::key_up(key, character);
    }
    default:
        return std::nullopt;
    }
}

void DesktopPresenter::minimize() {
    SDL_MinimizeWindow(m_window);
}

void DesktopPresenter::raise() {
    // Posts an event rather than touching the window here: input_of() does the raising when a wait
    // call takes the event from the queue. It also wakes a wait in progress.
    SDL_Event event{};
    event.type = m_raise_event;
    SDL_PushEvent(&event);
}

// SDL gives the window its icon in one size only; on X11 the window gets every size of the icon theme,
// for panels and task switchers that show it larger.
void DesktopPresenter::set_icon(const Icon& icon) {
    ArgbPicture picture = argb_picture(icon);
    // The surface borrows the picture's pixels instead of copying them, so picture has to outlive
    // it. The pitch is four bytes per pixel.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32,
                                           picture.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface) {
        SDL_SetWindowIcon(m_window, surface);
        SDL_FreeSurface(surface);
    }
    // Comes after SDL's own icon, since it replaces the same window property on X11.
    set_x11_icons(m_window, icon);
}

} // namespace platform
