#pragma once

#include "base/Result.h"

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {
class Window;
class WindowSystem;
} // namespace platform

// Where a picture went, or why it did not.
using SavedPicture = base::Result<std::filesystem::path>;

// Saves the picture of a window (its client area, as a script's `shot` takes it) in `folder`, made when
// missing, as pelk-<name>-<YYYYMMDD-HHMMSS>.png at the local time `now`. A picture saved in the same second
// gets -2, -3, ... after the time rather than replacing the one before; the file is made exclusively, so
// that nothing planted at its name is written over or through.
SavedPicture SaveWindowPicture(const platform::WindowSystem& system, const platform::Window& window,
                               const std::filesystem::path& folder, std::string_view name, std::time_t now);

// What the user is told of a save, in a sentence for a message box.
std::string SavedPictureText(const SavedPicture& saved);

class TAnalyzerApp;

// F12: saves the picture of the front window (an open dialog, or the window of the current WindowState) in
// the user's pictures folder and says where in a message box, or why it could not. The pictures of a run
// on simulated draws are named as such, with the seed: pelk-frequency-simulated-7-<time>.png.
void SaveFrontWindowPicture(TAnalyzerApp& app);
