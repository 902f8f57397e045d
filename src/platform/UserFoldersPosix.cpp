/*
 * Finds the user's data and pictures folders from the environment first, then from the home
 * folder, which itself falls back to the password database. The pictures folder has one more
 * source in between, the user-dirs.dirs text, which user_dirs_entry() parses without touching the
 * disk. An empty path stands for "not set" among the helpers, while a missing home folder travels
 * up as a Failure with its reason. Nothing here creates a folder or checks that one exists.
 */
#include "platform/UserFolders.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// A folder an environment variable names; a relative one is none, as the XDG base directory rules have it,
// so that nothing is ever kept relative to the current folder.
std::filesystem::path environment_folder(const char* name) {
    const char* value = std::getenv(name);
    // An empty value fails the same test, as its first character is the terminating zero, so it
    // counts as unset.
    if (!value || *value != '/')
        return {};
    return value;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// $HOME, else the home folder the password database gives this user.
base::Result<std::filesystem::path> home_folder() {
    if (std::filesystem::path home = environment_folder("HOME"); !home.empty())
        return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // The strings in entry point into buffer, so the folder is copied into a path before both go
    // away. A user without an entry gives error 0 and a null found, which the message below tells
    // apart from a failed lookup.
    const int error = getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found);
    if (found && found->pw_dir && found->pw_dir[0] == '/')
        return std::filesystem::path(found->pw_dir);
    return base::Failure{"no home folder: HOME is not set, and the password database has " +
                         std::string(error ? std::string("no answer (") + std::strerror(error) + ")"
                                           : "no home folder for user " + std::to_string(geteuid())) +
                         "; set HOME or XDG_DATA_HOME, or give the history file with --data FILE"};
}

} // namespace

std::optional<std::filesystem::path> user_dirs_entry(std::string_view text, std::string_view key,
                                                     const std::filesystem::path& home) {
    // Overwritten by each valid line, so the last one wins; a malformed line leaves an earlier
    // result alone.
    std::optional<std::filesystem::path> found;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = trimmed(text.substr(0, end));
        // The last line may lack its newline; adding 1 to npos would wrap to 0 and the loop would
        // never end.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Requiring "=" right after the key, blanks aside, turns away longer names that merely
        // begin with it, such as XDG_PICTURES_DIR_OLD.
        if (!line.starts_with(key) || trimmed(line.substr(key.size())).substr(0, 1) != "=")
            continue;
        std::string_view value = trimmed(trimmed(line.substr(key.size())).substr(1));
        // The size test keeps a lone quote from passing as both the opening and the closing one.
        if (value.size() < 2 || value.front() != '"' || value.back() != '"')
            continue;
        value = value.substr(1, value.size() - 2);
        // The file's own rule: a path relative to the home folder starts with $HOME, any other is absolute.
        if (value == "$HOME")
            found = home;
        else if (value.starts_with("$HOME/"))
            found = home / value.substr(6);
        else if (value.starts_with("/"))
            found = std::filesystem::path(value);
    }
    return found;
}

std::filesystem::path user_data_folder_name() {
    return "$XDG_DATA_HOME";
}

base::Result<std::filesystem::path> user_data_folder() {
    if (std::filesystem::path folder = environment_folder("XDG_DATA_HOME"); !folder.empty())
        return folder;
    auto home = home_folder();
    if (!home)
        return home.error();
    return *home / ".local" / "share";
}

base::Result<std::filesystem::path> user_pictures_folder() {
    if (std::filesystem::path folder = environment_folder("XDG_PICTURES_DIR"); !folder.empty())
        return folder;
    auto found = home_folder();
    if (!found)
        return base::Failure{"no pictures folder: " + found.error().reason};
    const std::filesystem::path home = *found;
    std::filesystem::path config = environment_folder("XDG_CONFIG_HOME");
    if (config.empty())
        config = home / ".config";
    // A file that can't be opened yields empty text, hence no entry, and the lookup ends at
    // ~/Pictures.
    std::ifstream file(config / "user-dirs.dirs");
    std::ostringstream text;
    text << file.rdbuf();
    if (auto folder = user_dirs_entry(text.str(), "XDG_PICTURES_DIR", home))
        return *folder;
    return home / "Pictures";
}

bool pictures_are_downloads() {
    return false;
}

} // namespace platform
