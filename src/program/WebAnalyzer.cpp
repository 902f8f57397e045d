#include "program/WebAnalyzer.h"

#include "data/FileReplacement.h"
#include "data/HistoryFile.h"
#include "data/HistoryImport.h"
#include "data/HistoryLock.h"
#include "platform/UserFolders.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebPresenter.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WindowSystem.h"
#include "program/ProgramWindows.h"
#include "shell/TAnalyzerApp.h"
#include "shell/WindowTitle.h"

#include <string>

namespace {

// The files the user picks wait here, under their own names, which the messages then quote as --import
// quotes the name it was given.
std::filesystem::path PickedFolder() {
    return std::filesystem::temp_directory_path() / "picked";
}

void Export(TAnalyzerApp& app) {
    const std::vector<Draw>& archive = app.History().DrawArchive();
    // Every file written in the pictures folder becomes a download of the browser.
    if (auto written =
            ReplaceFile(platform::user_pictures_folder().value() / "draws.csv", FormatHistoryText(archive));
        !written) {
        platform::web::show_status(written.error().reason);
        platform::message_box(app.System(), app.System().front_window(), written.error().reason, "Export");
        return;
    }
    platform::web::show_status("exported " + std::to_string(archive.size()) + " draws as draws.csv");
}

// As --import: the file's fault, if any, and what came of it, in the status line as --import writes them,
// in a message box as one sentence.
void Import(TAnalyzerApp& app, const std::filesystem::path& file, const std::filesystem::path& historyFile,
            ImportLocking locking) {
    const auto imported = ImportHistory(file, historyFile, locking);
    std::error_code error;
    std::filesystem::remove(file, error);
    const std::optional<std::string> fault = imported ? std::nullopt : imported.error().fault;
    const std::string message = imported ? *imported : imported.error().reason;
    platform::web::show_status(fault ? *fault + "\n" + message : message);
    platform::message_box(app.System(), app.System().front_window(),
                          fault ? *fault + " - " + message + "." : message + ".", "Import");
    // The run starts again on the imported history, as the desktop's next start would.
    if (imported)
        platform::web::reload_page();
}

} // namespace

int WebAnalyzer::Run() {
    const std::filesystem::path& historyFile = m_options.historyFile;
    // The history loads from the browser's storage while the tab asks for the lock; a tab refused only
    // read it.
    platform::web::keep_folder(historyFile.parent_path());
    if (!platform::web::hold_browser_lock("pelk-analyzer")) {
        platform::web::end_page(
            "The analyzer is open in another tab of this browser. Use that tab, or close it "
            "and reload this page.");
        return 0;
    }
    if (auto kept = platform::web::folder_kept(historyFile.parent_path()); !kept)
        platform::web::show_status("This browser keeps nothing for the page (" + kept.error().reason +
                                   "): the draws you enter last only as long as the page.");
    std::error_code error;
    std::filesystem::create_directories(PickedFolder(), error);
    std::filesystem::current_path(PickedFolder(), error);

    platform::WebPresenter presenter(MainWindowTitle(m_options.simulateSeed), m_options.scale,
                                     platform::user_pictures_folder().value());
    presenter.set_fixed_time(m_options.timeOfDay);
    platform::WindowSystem system(presenter);
    // The browser's lock keeps every other tab away for the whole run; the history's own lock, held as the
    // desktop holds it, puts its saves under the rules of a lock holder. One that cannot be taken is tried
    // again by each save.
    auto lock = HistoryLock::Take(historyFile);
    TAnalyzerApp app(system, historyFile, FaultReport::MessageBox,
                     lock ? LockHolding::ForTheRun : LockHolding::WhileWriting, m_options.simulateSeed);
    RegisterProgramWindows(app);
    presenter.on_page_command([&](const platform::PageCommand& command) {
        if (command.name == "export")
            Export(app);
        else if (command.name == "import" && !command.file.empty())
            Import(app, command.file, historyFile,
                   lock ? ImportLocking::HeldForTheRun : ImportLocking::TakeLock);
        system.process_pending();
        presenter.present(system.screen());
    });
    const int status = app.Run();
    platform::web::end_page("The analyzer has ended. Reload the page to start it again.");
    return status;
}
