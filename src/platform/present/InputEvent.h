#pragma once

namespace platform {

enum class Key {
    None,
    Character, // a letter 'A'..'Z' or a digit '0'..'9', in InputEvent::character
    Tab,
    Space,
    Return,
    Escape,
    F1,
    F4,
    F10,
    F12,
    Alt,
    Shift,
    Left,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    Home,
    End,
};

// The keys that repeat while held down: those that step through something. A presenter passes on the
// repeats of these keys alone.
constexpr bool key_repeats(Key key) {
    return key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down ||
           key == Key::PageUp || key == Key::PageDown;
}

enum class InputEventType {
    MouseDown, // the left button, at a screen pixel
    MouseUp,
    MouseMove,
    KeyDown,
    KeyUp,
    CloseRequest, // the real window's close button
    EndRun,       // the presenter has no more input: end every loop with exit_status
    Timeout,      // no input came in the time a wait was given
};

// What a presenter hands the window system: the real mouse and keyboard, or a script's.
struct InputEvent {
    InputEventType type = InputEventType::EndRun;
    int x = 0, y = 0;
    Key key = Key::None;
    char character = 0;
    int exit_status = 0;

    static InputEvent mouse(InputEventType type, int x, int y) { return {type, x, y, Key::None, 0, 0}; }
    static InputEvent key_down(Key key, char character = 0) {
        return {InputEventType::KeyDown, 0, 0, key, character, 0};
    }
    static InputEvent key_up(Key key, char character = 0) {
        return {InputEventType::KeyUp, 0, 0, key, character, 0};
    }
    static InputEvent close_request() { return {InputEventType::CloseRequest, 0, 0, Key::None, 0, 0}; }
    static InputEvent end_run(int status) { return {InputEventType::EndRun, 0, 0, Key::None, 0, status}; }
    static InputEvent timeout() { return {InputEventType::Timeout, 0, 0, Key::None, 0, 0}; }
};

} // namespace platform
