#include "platform/ProgramStart.h"

#include <windows.h>

#include "platform/win32/WideText.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

namespace platform {

namespace {

// A window program has no standard streams of its own unless its starter gave it some (a redirection, a
// pipe); started from a console, it writes into that console.
void use_the_starters_console() {
    const bool given = GetStdHandle(STD_OUTPUT_HANDLE) || GetStdHandle(STD_ERROR_HANDLE);
    if (given || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    std::FILE* ignored = nullptr;
    freopen_s(&ignored, "CONOUT$", "w", stdout);
    freopen_s(&ignored, "CONOUT$", "w", stderr);
}

} // namespace

std::vector<std::string> start_program(int, char**) {
    use_the_starters_console();
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int k = 0; k < count; ++k)
        arguments.push_back(utf8_text(wide[k]));
    LocalFree(wide);
    return arguments;
}

} // namespace platform
