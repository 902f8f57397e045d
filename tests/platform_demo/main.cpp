// platform_demo: the demo window in a real window, or driven headless by a script.
//   platform_demo [--scale N]
//   platform_demo --headless --script FILE|-

#include "platform/desktop/DesktopPresenter.h"
#include "platform/script/HeadlessFace.h"
#include "platform_demo/DemoRun.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace {

// Returns the exit code 2 so that main can report and leave in one statement. The text goes to
// stderr, apart from the state lines on stdout.
int usage(const char* problem) {
    std::fprintf(stderr, "platform_demo: %s\nusage: platform_demo [--scale N] | --headless --script FILE|-\n",
                 problem);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    bool headless = false;
    std::string script;
    // 0 stands for no --scale given, as the option itself accepts nothing below 1.
    int scale = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--headless") {
            headless = true;
        } else if (arg == "--script" && i + 1 < argc) {
            script = argv[++i];
        } else if (arg == "--scale" && i + 1 < argc) {
            // atoi gives 0 for text that is no number, so "abc" is refused by the same check as 0.
            scale = std::atoi(argv[++i]);
            if (scale < 1)
                return usage("--scale takes a whole number from 1");
        } else {
            // Also reached by --script or --scale as the last argument, where the value is
            // missing.
            return usage(("unknown option " + std::string(arg)).c_str());
        }
    }
    if (headless) {
        if (script.empty())
            return usage("--headless needs --script");
        // Declared outside the call because the stream returned may be this one, and it must stay
        // open during the run.
        std::ifstream file;
        std::istream* in = platform::open_script(script, file);
        if (!in)
            return usage(("cannot read " + script).c_str());
        return run_demo(*in, std::cout, std::cerr);
    }
    base::Result<platform::DesktopOpened> opened =
        platform::DesktopPresenter::open({"Platform Demo", "platform-demo", scale});
    if (!opened) {
        std::fprintf(stderr, "platform_demo: cannot open a window: %s; try --headless\n",
                     opened.error().reason.c_str());
        return 2;
    }
    // opened holds the presenter and lives until the run has returned.
    return run_demo(*opened->presenter);
}
