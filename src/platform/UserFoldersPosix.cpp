#include "platform/UserFolders.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace platform {

namespace {

std::filesystem::path environment_folder(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

std::filesystem::path home_folder() {
    std::filesystem::path home = environment_folder("HOME");
    return home.empty() ? "." : home;
}

} // namespace

std::optional<std::filesystem::path> user_dirs_entry(std::string_view text, std::string_view key,
                                                     const std::filesystem::path& home) {
    std::optional<std::filesystem::path> found;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.starts_with(key) || trimmed(line.substr(key.size())).substr(0, 1) != "=")
            continue;
        std::string_view value = trimmed(trimmed(line.substr(key.size())).substr(1));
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

std::filesystem::path user_data_folder() {
    if (std::filesystem::path folder = environment_folder("XDG_DATA_HOME"); !folder.empty())
        return folder;
    return home_folder() / ".local" / "share";
}

std::filesystem::path user_pictures_folder() {
    if (std::filesystem::path folder = environment_folder("XDG_PICTURES_DIR"); !folder.empty())
        return folder;
    const std::filesystem::path home = home_folder();
    std::filesystem::path config = environment_folder("XDG_CONFIG_HOME");
    if (config.empty())
        config = home / ".config";
    std::ifstream file(config / "user-dirs.dirs");
    std::ostringstream text;
    text << file.rdbuf();
    if (auto folder = user_dirs_entry(text.str(), "XDG_PICTURES_DIR", home))
        return *folder;
    return home / "Pictures";
}

} // namespace platform
