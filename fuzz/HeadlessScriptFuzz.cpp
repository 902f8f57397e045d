// The whole headless application driven by any script, wired as `pelk-analyzer --headless --script` wires
// it. Every input starts a fresh application on a history file that does not exist yet, so on the
// built-in history; whatever a script saves, and the pictures F12 saves, are removed before the next
// input. The pictures of shot and screen lines all go to one scratch file, whatever name the script gives.

#include "analyses/AnalysisWindows.h"
#include "dated/DatedWindows.h"
#include "platform/present/HeadlessPresenter.h"
#include "platform/script/ScriptRunner.h"
#include "platform/window/WindowSystem.h"
#include "shell/TAnalyzerApp.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path& ScratchFolder() {
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "pelk-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        return fs::path(pattern);
    }();
    // Registered once the folder exists, so that it runs before the folder's path is destroyed.
    static const bool removedAtExit = std::atexit([] {
                                          std::error_code ignored;
                                          fs::remove_all(folder, ignored);
                                      }) == 0;
    (void)removedAtExit;
    return folder;
}

// The script with the file name of every shot and screen line replaced by the scratch picture. Lines are
// split into words as the script runner splits them.
std::string WithScratchPictures(std::string_view script, const std::string& picture) {
    std::string out;
    while (!script.empty()) {
        const std::size_t end = std::min(script.find('\n'), script.size());
        std::string_view line = script.substr(0, end);
        script.remove_prefix(std::min(end + 1, script.size()));
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::size_t first = std::min(line.find_first_not_of(" \t"), line.size());
        const std::string_view word = line.substr(first, line.find_first_of(" \t", first) - first);
        if (word == "shot" || word == "screen")
            out.append(word).append(" ").append(picture);
        else
            out.append(line);
        out += '\n';
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = ScratchFolder();
    // What one input may write: the history file and the user's pictures folder.
    const fs::path run = folder / "run";
    setenv("XDG_PICTURES_DIR", (run / "pictures").c_str(), 1);
    std::istringstream script(WithScratchPictures(std::string_view(reinterpret_cast<const char*>(data), size),
                                                  (folder / "picture.png").string()));
    {
        platform::HeadlessPresenter presenter;
        presenter.set_fixed_time(platform::TimeOfDay{12, 0, 0, 0});
        platform::WindowSystem system(presenter);
        TAnalyzerApp app(system, run / "draws.csv", FaultReport::StandardError, LockHolding::WhileWriting);
        RegisterAnalysisWindows(app);
        RegisterDatedWindows(app);
        std::ostream discarded(nullptr);
        platform::ScriptRunner runner(system, presenter, script, discarded, discarded,
                                      [&app] { return app.StateJson(); });
        app.Run();
    }
    std::error_code ignored;
    fs::remove_all(run, ignored);
    return 0;
}
