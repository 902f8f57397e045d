/*
 * Turns the front window into a picture file and tells the user the outcome.
 * SaveFrontWindowPicture chooses the window and builds a name, SaveWindowPicture makes the folder
 * and writes the file, and SavedPictureText words the result. A failure, even that of finding the
 * folder, travels as a SavedPicture, so one message path serves success and failure.
 */
#include "shell/PictureSaving.h"

#include "platform/LocalTime.h"
#include "platform/UserFolders.h"
#include "platform/window/Dialog.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WindowPicture.h"
#include "platform/window/WindowSystem.h"
#include "shell/TAnalyzerApp.h"
#include "shell/WindowStates.h"

#include <cctype>

namespace {

// A dialog's picture is named after its caption: "About" gives "about".
std::string NameOfCaption(std::string_view caption) {
    std::string name;
    // A run of other characters becomes one hyphen, and hyphens at either end are dropped: "Pick 5
    // - Help!" gives "pick-5-help".
    for (char c : caption) {
        // The casts are needed because isalnum and tolower are undefined for a negative char.
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (!name.empty() && name.back() != '-')
            name += '-';
    }
    while (!name.empty() && name.back() == '-')
        name.pop_back();
    // A caption without letters or digits leaves nothing, and the file name still needs a middle
    // part.
    return name.empty() ? "dialog" : name;
}

} // namespace

SavedPicture SaveWindowPicture(const platform::WindowSystem& system, const platform::Window& window,
                               const std::filesystem::path& folder, std::string_view name, std::time_t now) {
    // With an error_code the call reports failure instead of throwing, and a folder that already
    // exists is no error.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return base::Failure{folder.string() + ": cannot make the folder: " + error.message()};
    const std::tm local = platform::local_time(now);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return platform::write_new_client_picture(folder, "pelk-" + std::string(name) + "-" + stamp, system,
                                              window);
}

std::string SavedPictureText(const SavedPicture& saved) {
    if (!saved)
        return "The picture was not saved: " + saved.error().reason;
    if (platform::pictures_are_downloads())
        return "The picture of the window is downloaded as " + saved->filename().string() + ".";
    // Folder and name stand apart, so that the message box can break a long path between them.
    return "The picture of the window is saved in " + saved->parent_path().string() + " as " +
           saved->filename().string() + ".";
}

void SaveFrontWindowPicture(TAnalyzerApp& app) {
    platform::WindowSystem& system = app.System();
    platform::Window* front = system.front_window();
    if (!front)
        return;
    const platform::Dialog* dialog = system.open_dialog();
    // An open dialog gives the name only if it is itself the front window; otherwise the current
    // WindowState does.
    std::string name =
        dialog == front ? NameOfCaption(dialog->title()) : WindowStateName(app.Selections().WindowState);
    if (const std::optional<std::uint32_t> seed = app.SimulateSeed())
        name += "-simulated-" + std::to_string(*seed);
    const auto folder = platform::user_pictures_folder();
    const SavedPicture saved = folder ? SaveWindowPicture(system, *front, *folder, name, std::time(nullptr))
                                      : SavedPicture(folder.error());
    // The box opens after the picture is taken, so it cannot appear in it.
    platform::message_box(system, front, SavedPictureText(saved), "Save Picture");
}
