/*
 * Answers with the folders Windows itself names, through its known folder call, with %APPDATA%
 * taking precedence for the data folder. A folder Windows can't name comes back as a Failure.
 */
#include "platform/UserFolders.h"

#include <windows.h>

#include <cstdlib>
#include <shlobj.h>
#include <string>

namespace platform {

namespace {

base::Result<std::filesystem::path> known_folder(REFKNOWNFOLDERID id, const char* name) {
    PWSTR folder = nullptr;
    const HRESULT found = SHGetKnownFolderPath(id, 0, nullptr, &folder);
    std::filesystem::path path;
    if (found == S_OK)
        path = folder;
    // The string belongs to the caller whether or not the call succeeded, and freeing null is
    // harmless; path already holds its own copy.
    CoTaskMemFree(folder);
    if (path.empty())
        return base::Failure{std::string("Windows names no ") + name + " folder"};
    return path;
}

} // namespace

std::filesystem::path user_data_folder_name() {
    return "%APPDATA%";
}

// %APPDATA% names the roaming application data folder; the known folder stands in where it is unset.
base::Result<std::filesystem::path> user_data_folder() {
    const wchar_t* appdata = _wgetenv(L"APPDATA");
    // An empty or relative value is passed over, so the data never lands relative to the current
    // folder.
    if (appdata && *appdata && std::filesystem::path(appdata).is_absolute())
        return std::filesystem::path(appdata);
    return known_folder(FOLDERID_RoamingAppData, "application data");
}

base::Result<std::filesystem::path> user_pictures_folder() {
    return known_folder(FOLDERID_Pictures, "Pictures");
}

bool pictures_are_downloads() {
    return false;
}

} // namespace platform
