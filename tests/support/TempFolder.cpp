/*
 * Makes a uniquely named folder and empties or deletes it later. Both ways out restore the owner's
 * permissions first, since an ordinary user cannot remove entries from a folder that denies
 * writing. The destructor drops errors, while clear lets a failed removal throw.
 */
#include "support/TempFolder.h"

#include <stdexcept>
#include <stdlib.h>
#include <system_error>

namespace test_support {

namespace fs = std::filesystem;

namespace {

// Gives back to the owner every folder below `folder` (and `folder` itself), so that all can be removed.
void make_removable(const fs::path& folder) {
    std::error_code error;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, error);
    // The iterator enters a folder on the increment, after the body has opened it up; links are
    // skipped because the change would reach their targets.
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::end(it);
         it.increment(error))
        if (it->is_directory(error) && !it->is_symlink(error))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
}

} // namespace

TempFolder::TempFolder(const std::string& prefix) : TempFolder(prefix, fs::temp_directory_path()) {}

TempFolder::TempFolder(const std::string& prefix, const fs::path& base) {
    std::string pattern = (base / (prefix + "-XXXXXX")).string();
    // mkdtemp writes the real name over the X's in `pattern`.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a folder like " + pattern);
    m_path = pattern;
}

TempFolder::~TempFolder() {
    make_removable(m_path);
    std::error_code error;
    fs::remove_all(m_path, error);
}

void TempFolder::clear() const {
    make_removable(m_path);
    for (const fs::directory_entry& entry : fs::directory_iterator(m_path))
        fs::remove_all(entry.path());
}

} // namespace test_support
