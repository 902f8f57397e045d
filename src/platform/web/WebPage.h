#pragma once

#include "base/Result.h"

#include <filesystem>
#include <string>
#include <string_view>

// What a program in a web page asks of the page beside its presenter (page.js).
namespace platform::web {

// Takes the lock of that name, shared by every tab of the browser, for the rest of the page's life; false
// when another tab holds it.
bool hold_browser_lock(std::string_view name);

// Keeps the folder in the browser's storage (IndexedDB): the files it held at the last visit are loaded,
// and from then on every flush of a file in it (fsync) stores the folder again before it returns. The
// loading goes on while the program does other things, until folder_kept.
void keep_folder(const std::filesystem::path& folder);
// Waits until the folder kept is loaded; fails, with the reason, when the browser keeps nothing (the folder
// then lasts as long as the page).
base::Result<> folder_kept(const std::filesystem::path& folder);

// The page's status line under the picture, which screen readers read out too.
void show_status(std::string_view text);

// The page without the program: the picture and the page's buttons give way to the text.
void end_page(std::string_view text);

void reload_page();

} // namespace platform::web
