#include "platform/UserFolders.h"

#include <windows.h>

#include <cstdlib>
#include <shlobj.h>

namespace platform {

namespace {

std::filesystem::path known_folder(REFKNOWNFOLDERID id) {
    PWSTR folder = nullptr;
    std::filesystem::path found;
    if (SHGetKnownFolderPath(id, 0, nullptr, &folder) == S_OK)
        found = folder;
    CoTaskMemFree(folder);
    return found.empty() ? std::filesystem::path(".") : found;
}

} // namespace

// %APPDATA% names the roaming application data folder; the known folder stands in where it is unset.
std::filesystem::path user_data_folder() {
    const wchar_t* appdata = _wgetenv(L"APPDATA");
    if (appdata && *appdata)
        return appdata;
    return known_folder(FOLDERID_RoamingAppData);
}

std::filesystem::path user_pictures_folder() {
    return known_folder(FOLDERID_Pictures);
}

} // namespace platform
