#include "DemoRun.h"

#include "DemoWindow.h"
#include "HeadlessPresenter.h"
#include "ScriptRunner.h"
#include "WindowSystem.h"

#include <memory>

int run_demo(platform::Presenter& presenter) {
    platform::WindowSystem system(presenter);
    return system.run(system.show(std::make_unique<DemoWindow>(system)));
}

int run_demo(std::istream& script, std::ostream& out, std::ostream& errors,
             const std::filesystem::path& directory) {
    platform::HeadlessPresenter presenter;
    platform::WindowSystem system(presenter);
    DemoWindow* window = nullptr;
    platform::ScriptRunner runner(
        system, presenter, script, out, errors, [&window] { return window->state_json(); }, directory);
    window = &system.show(std::make_unique<DemoWindow>(system));
    return system.run(*window);
}
