/*
 * Builds a window system on a presenter, or a headless face on a script, shows one DemoWindow and
 * returns the result of running it.
 */
#include "platform_demo/DemoRun.h"

#include "platform/script/HeadlessFace.h"
#include "platform/window/WindowSystem.h"
#include "platform_demo/DemoWindow.h"

#include <memory>

int run_demo(platform::Presenter& presenter) {
    platform::WindowSystem system(presenter);
    return system.run(system.show(std::make_unique<DemoWindow>(system)));
}

int run_demo(std::istream& script, std::ostream& out, std::ostream& errors,
             const std::filesystem::path& directory) {
    platform::HeadlessFace face(script, out, errors, std::nullopt, directory);
    DemoWindow& window = face.system().show(std::make_unique<DemoWindow>(face.system()));
    // The window is shown first because the callback reads its state through this reference.
    face.read_script([&window] { return window.state_json(); });
    return face.system().run(window);
}
