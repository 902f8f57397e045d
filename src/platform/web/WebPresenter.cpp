/*
 * Joins the window system to the page: frames go out as RGBA bytes, and events come back one at a
 * time as a kind, four numbers and two texts. wait_event_for drives the rest: it sends a pending
 * icon, hands over downloads before each wait, and returns only for an input event or a timeout.
 * Page commands and keys that are not taken are dealt with inside its loop, which then waits
 * again.
 */
#include "platform/web/WebPresenter.h"

#include "platform/Png.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

namespace platform {

namespace {

// The page's events, as page.js numbers them.
enum PageEvent { Timeout, MouseDown, MouseUp, MouseMove, KeyDown, KeyUp, Command };

// The browser's key codes of the keys the window system knows; letters and digits are their own codes.
struct KeyCode {
    int code;
    Key key;
};
constexpr KeyCode named_keys[] = {
    {9, Key::Tab},       {32, Key::Space}, {13, Key::Return}, {27, Key::Escape}, {112, Key::F1},
    {115, Key::F4},      {121, Key::F10},  {123, Key::F12},   {18, Key::Alt},    {16, Key::Shift},
    {37, Key::Left},     {39, Key::Right}, {38, Key::Up},     {40, Key::Down},   {33, Key::PageUp},
    {34, Key::PageDown}, {36, Key::Home},  {35, Key::End},
};
constexpr int keypad_zero = 96;

// Letters and digits come first, then the keypad, then the table. Keypad digits give the same
// characters as the upper row: code 101 becomes '0' + 101 - 96, which is '5'. For named and
// unknown keys character stays 0.
Key key_of(int code, char& character) {
    character = 0;
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) {
        character = static_cast<char>(code);
        return Key::Character;
    }
    if (code >= keypad_zero && code <= keypad_zero + 9) {
        character = static_cast<char>('0' + code - keypad_zero);
        return Key::Character;
    }
    for (const KeyCode& named : named_keys)
        if (named.code == code)
            return named.key;
    return Key::None;
}

// Asks key_of about each code below 256, so the list given to the page follows the table by
// itself. A named key with a code of 256 or more would need a higher bound here.
std::vector<int> known_key_codes() {
    std::vector<int> codes;
    for (int code = 0; code < 256; ++code) {
        char character = 0;
        if (key_of(code, character) != Key::None)
            codes.push_back(code);
    }
    return codes;
}

// Both sizes include the closing null, so stringToUTF8 cuts a name to 63 bytes and a file name to
// 1023.
constexpr int name_size = 64;
constexpr int file_size = 1024;

} // namespace

EM_JS(void, page_set_title, (const char* title), { pelkPage.setTitle(UTF8ToString(title)); });
EM_JS(void, page_set_zoom_limit, (int limit), { pelkPage.setZoomLimit(limit); });
EM_JS(void, page_set_known_keys, (const int* codes, int count),
      { pelkPage.setKnownKeys(Array.from(HEAP32.subarray(codes >> 2, (codes >> 2) + count))); });
EM_JS(void, page_show, (const std::uint8_t* pixels, int width, int height),
      { pelkPage.show(pixels, width, height); });
// slice copies the bytes out of the program's memory, so the caller may free its buffer once this
// returns.
EM_JS(void, page_set_icon, (const std::uint8_t* png, int size),
      { pelkPage.setIcon(HEAPU8.slice(png, png + size)); });
EM_JS(void, page_download, (const char* name, const std::uint8_t* bytes, int size),
      { pelkPage.download(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size)); });
// Waits for the page's next event, or for that many milliseconds when not negative: its kind, with x, y, key
// code and repeat in fields, a command's name and file in the two texts.
EM_ASYNC_JS(int, page_next_event,
            (int milliseconds, int* fields, char* name, int name_size, char* file, int file_size), {
                const event = await pelkPage.nextEvent(milliseconds);
                HEAP32[fields >> 2] = event.x || 0;
                HEAP32[(fields >> 2) + 1] = event.y || 0;
                HEAP32[(fields >> 2) + 2] = event.code || 0;
                HEAP32[(fields >> 2) + 3] = event.repeat || 0;
                stringToUTF8(event.name || "", name, name_size);
                stringToUTF8(event.file || "", file, file_size);
                return event.kind;
            });

WebPresenter::WebPresenter(std::string_view title, int zoom_limit, std::filesystem::path downloads)
    : m_downloads(std::move(downloads)) {
    page_set_title(std::string(title).c_str());
    page_set_zoom_limit(zoom_limit);
    const std::vector<int> codes = known_key_codes();
    page_set_known_keys(codes.data(), static_cast<int>(codes.size()));
    std::error_code error;
    // With an error code a failure here does not throw; the presenter then works without the
    // folder, for the iterator in deliver_downloads starts at its end.
    std::filesystem::create_directories(m_downloads, error);
}

// When take turns the frame down, neither the conversion nor the page's drawing is done.
void WebPresenter::present(const Bitmap& screen) {
    if (!m_shown.take(screen))
        return;
    const std::vector<Color>& pixels = m_shown.pixels();
    // Four bytes a pixel in the order red, green, blue, alpha: pixel 2 fills bytes 8 to 11. Alpha
    // is 255 throughout, so the picture is opaque.
    m_rgba.resize(pixels.size() * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        m_rgba[4 * i] = pixels[i].red;
        m_rgba[4 * i + 1] = pixels[i].green;
        m_rgba[4 * i + 2] = pixels[i].blue;
        m_rgba[4 * i + 3] = 255;
    }
    page_show(m_rgba.data(), m_shown.width(), m_shown.height());
}

InputEvent WebPresenter::wait_event_for(int milliseconds) {
    // The end of the wait is fixed once, before the loop, so that ignored keys and page commands
    // do not lengthen it. With a negative time it is not used.
    const std::int64_t due = steady_milliseconds() + milliseconds;
    if (m_icon)
        show_icon();
    for (;;) {
        deliver_downloads();
        std::array<int, 4> fields{};
        std::array<char, name_size> name{};
        std::array<char, file_size> file{};
        // What is left of the time: after a key ignored 30 ms into a wait of 100, the next wait is
        // 70. It stops at 0 because a negative number would make the page wait without end.
        const int left =
            milliseconds < 0 ? -1 : static_cast<int>(std::max<std::int64_t>(due - steady_milliseconds(), 0));
        const int kind = page_next_event(left, fields.data(), name.data(), name_size, file.data(), file_size);
        const auto [x, y, code, repeat] = fields;
        switch (kind) {
        case Timeout:
            return InputEvent::timeout();
        case MouseDown:
            return InputEvent::mouse(InputEventType::MouseDown, x, y);
        case MouseUp:
            return InputEvent::mouse(InputEventType::MouseUp, x, y);
        case MouseMove:
            return InputEvent::mouse(InputEventType::MouseMove, x, y);
        case KeyDown:
        case KeyUp: {
            char character = 0;
            const Key key = key_of(code, character);
            // Leaving the switch drops the event and waits for the next one. The repeats of a held
            // key pass only for keys that key_repeats allows.
            if (key == Key::None || (repeat && !key_repeats(key)))
                break;
            return kind == KeyDown ? InputEvent::key_down(key, character)
                                   : InputEvent::key_up(key, character);
        }
        case Command:
            // The command gets its own copies of both texts. The handler may wait for events
            // itself, which is why the buffers are local to each turn of the loop; the time it
            // takes counts towards this wait.
            if (m_commands)
                m_commands({name.data(), file.data()});
            break;
        default:
            break;
        }
    }
}

std::int64_t WebPresenter::steady_milliseconds() const {
    return static_cast<std::int64_t>(emscripten_get_now());
}

// The page's icon waits for the first wait for input, so that the first frame does not wait for it: the PNG
// encoder's first run costs the page more than the rest of its start.
void WebPresenter::set_icon(const Icon& icon) {
    m_icon = icon;
}

void WebPresenter::show_icon() {
    // The icon is taken out before the work starts, so a failed write is not tried again at every
    // later wait.
    const Icon icon = std::move(*m_icon);
    m_icon.reset();
    // write_png writes to a file, so the PNG takes a way through the temporary folder and is read
    // back into memory for the page.
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "icon.png";
    if (!write_png(file, icon))
        return;
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::filesystem::remove(file);
    page_set_icon(png.data(), static_cast<int>(png.size()));
}

// A download is handed over once its file is complete, and leaves the folder.
void WebPresenter::deliver_downloads() {
    std::error_code error;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(m_downloads, error)) {
        // Subfolders and other entries that are not plain files stay where they are.
        if (!entry.is_regular_file(error))
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                              std::istreambuf_iterator<char>()};
        page_download(entry.path().filename().c_str(), bytes.data(), static_cast<int>(bytes.size()));
        // Removing the file keeps the next turn of the wait from handing it over a second time.
        std::filesystem::remove(entry.path(), error);
    }
}

} // namespace platform
