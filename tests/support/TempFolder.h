#pragma once

#include <filesystem>
#include <string>

namespace test_support {

// A new, empty folder of the test's own below the system's temporary folder, removed with all it holds
// when the test is done with it, even where the test took away its permissions.
class TempFolder {
  public:
    // The folder's name starts with `prefix`, so that one left behind by a crash tells whose it was.
    explicit TempFolder(const std::string& prefix = "pelk-test");
    // The folder below `base` instead, for a test that needs a file system of its own kind there.
    TempFolder(const std::string& prefix, const std::filesystem::path& base);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

    // Removes everything in the folder, which stays, empty.
    void clear() const;

  private:
    std::filesystem::path m_path;
};

} // namespace test_support
