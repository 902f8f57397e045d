/*
 * Finds the desktop module on disk, loads it with dlopen and passes the request to the one
 * function it exports. The places are tried in order, and only a place where no file is found
 * moves the search on: a module that is there but does not load, or lacks the symbol, ends it with
 * a failure. display_reachable reads environment variables alone and loads nothing.
 */
#include "platform/present/DesktopLoader.h"

#include <dlfcn.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

namespace fs = std::filesystem;

// Where the module is looked for, relative to the program's own folder: beside it in the build tree, and
// the installed library folder.
std::array<fs::path, 2> module_places(const fs::path& program_folder) {
    return {program_folder / DESKTOP_MODULE_NAME,
            program_folder / DESKTOP_MODULE_INSTALL_FOLDER / DESKTOP_MODULE_NAME};
}

// A variable that is set but empty counts as unset.
bool names_something(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

} // namespace

base::Result<> display_reachable() {
    if (names_something("DISPLAY") || names_something("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER"))
        return {};
    return base::Failure{"there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"};
}

base::Result<DesktopOpened> open_desktop(const DesktopRequest& request) {
    std::error_code error;
    // The link gives the running program's full path, so the search does not depend on the current
    // directory.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return base::Failure{"cannot find the program's own folder: " + error.message()};
    for (const fs::path& module : module_places(program.parent_path())) {
        if (!fs::exists(module, error))
            continue;
        // Never closed: the presenter's code must outlive every call into it.
        void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
        // RTLD_NOW binds every function at load, so a missing one shows up here, not in a later
        // call.
        if (!handle)
            return base::Failure{std::string("cannot load the desktop module (SDL2 missing?): ") + dlerror()};
        auto* open = reinterpret_cast<OpenDesktopFunction*>(dlsym(handle, open_desktop_symbol));
        if (!open)
            return base::Failure{module.string() + " is not the desktop module"};
        // Starts as a failure, so a module that leaves opened untouched still yields a reason.
        base::Result<DesktopOpened> opened = base::Failure{module.string() + " opened no window"};
        open(request, opened);
        return opened;
    }
    return base::Failure{std::string("the desktop module ") + DESKTOP_MODULE_NAME + " is neither beside " +
                         program.string() + " nor in " +
                         (program.parent_path() / DESKTOP_MODULE_INSTALL_FOLDER).lexically_normal().string()};
}

} // namespace platform
