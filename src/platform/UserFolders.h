#pragma once

#include "base/Result.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// The user's own folders as the system names them (UserFoldersPosix.cpp, UserFoldersWindows.cpp). Either
// may not exist yet. The home folder ~ is $HOME, else the password database's entry for the user; a
// relative folder in the environment counts as none, and where no home folder is known there is no
// folder, never one relative to the current folder.

// Where programs keep the user's data: $XDG_DATA_HOME, else ~/.local/share; on Windows the roaming
// application data folder (%APPDATA%).
base::Result<std::filesystem::path> user_data_folder();
// How the user knows that folder by name, for the help: "$XDG_DATA_HOME", "%APPDATA%".
std::filesystem::path user_data_folder_name();

// The user's pictures folder: $XDG_PICTURES_DIR, else the XDG_PICTURES_DIR line of user-dirs.dirs in
// $XDG_CONFIG_HOME (~/.config when unset), else ~/Pictures; on Windows the Pictures known folder.
base::Result<std::filesystem::path> user_pictures_folder();

// Whether a file written into the pictures folder is handed to the user as a download (the web face's)
// rather than kept there.
bool pictures_are_downloads();

// The folder a user-dirs.dirs text names for `key` (e.g. XDG_PICTURES_DIR): a line KEY="$HOME/sub" or
// KEY="/absolute"; nothing when the text has no such line or the value is neither. Linux only.
std::optional<std::filesystem::path> user_dirs_entry(std::string_view text, std::string_view key,
                                                     const std::filesystem::path& home);

} // namespace platform
