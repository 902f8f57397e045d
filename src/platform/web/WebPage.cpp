/*
 * Carries the program's requests to pelkPage, the page's JavaScript object, each through a small
 * bridge function. Texts cross as null-terminated UTF-8, so string views are copied into strings
 * first. The lock and the folder's loading are asynchronous on the page: their bridges await the
 * answer, and the C++ caller goes on only once it is there.
 */
#include "platform/web/WebPage.h"

#include <emscripten.h>

#include <string>
#include <system_error>

namespace platform::web {

namespace {

EM_ASYNC_JS(int, page_hold_lock, (const char* name),
            { return await pelkPage.holdLock(UTF8ToString(name)) ? 1 : 0; });
EM_JS(void, page_keep_folder, (const char* folder), { pelkPage.keepFolder(UTF8ToString(folder)); });
// The reason the folder is not kept, in reason, empty when it is.
EM_ASYNC_JS(void, page_folder_kept, (const char* folder, char* reason, int reason_size),
            { stringToUTF8(await pelkPage.folderKept(UTF8ToString(folder)), reason, reason_size); });
EM_JS(void, page_status, (const char* text), { pelkPage.status(UTF8ToString(text)); });
EM_JS(void, page_end, (const char* text), { pelkPage.end(UTF8ToString(text)); });
EM_JS(void, page_reload, (), { pelkPage.reload(); });

constexpr int reason_size = 256;

} // namespace

bool hold_browser_lock(std::string_view name) {
    return page_hold_lock(std::string(name).c_str()) != 0;
}

void keep_folder(const std::filesystem::path& folder) {
    page_keep_folder(folder.c_str());
}

base::Result<> folder_kept(const std::filesystem::path& folder) {
    std::string reason(reason_size, '\0');
    page_folder_kept(folder.c_str(), reason.data(), reason_size);
    // stringToUTF8 cuts the text to reason_size bytes, the closing null included, so find meets a
    // null even after a long reason; one at position 0 means the folder is kept.
    reason.resize(reason.find('\0'));
    if (reason.empty())
        return {};
    return base::Failure{reason};
}

void show_status(std::string_view text) {
    page_status(std::string(text).c_str());
}

void end_page(std::string_view text) {
    page_end(std::string(text).c_str());
}

void reload_page() {
    page_reload();
}

} // namespace platform::web
