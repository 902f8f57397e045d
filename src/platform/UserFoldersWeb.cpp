#include "platform/UserFolders.h"

namespace platform {

// The page's own file system has a fixed home. The web face keeps the data folder in the browser's storage
// and hands every file written in the pictures folder to the browser as a download.

base::Result<std::filesystem::path> user_data_folder() {
    return std::filesystem::path("/home/web_user/.local/share");
}

std::filesystem::path user_data_folder_name() {
    return "the browser's storage";
}

base::Result<std::filesystem::path> user_pictures_folder() {
    return std::filesystem::path("/home/web_user/Downloads");
}

bool pictures_are_downloads() {
    return true;
}

} // namespace platform
