// Runs one command as a child process and reports, on one line, its wall time from fork to its end in
// seconds, its peak resident memory in KiB (ru_maxrss of the child alone) and its exit status:
//
//     run_measured [--stdin FILE] [--stdout FILE] -- COMMAND [ARGUMENT]...
//
// Standard input and output of the child default to /dev/null, so that neither a terminal nor a pipe is
// part of what is measured. Exits 1 when the command fails or cannot be started.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double seconds_now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

int usage() {
    std::fputs("usage: run_measured [--stdin FILE] [--stdout FILE] -- COMMAND [ARGUMENT]...\n", stderr);
    return 2;
}

// In the child, before exec: only async-signal-safe calls.
void redirect(const char* file, int flags, int target) {
    const int fd = open(file, flags, 0644);
    if (fd < 0 || dup2(fd, target) < 0)
        _exit(127);
    close(fd);
}

} // namespace

int main(int argc, char** argv) {
    std::string input = "/dev/null";
    std::string output = "/dev/null";
    int first = 1;
    for (; first < argc; ++first) {
        const std::string option = argv[first];
        if (option == "--") {
            ++first;
            break;
        }
        if ((option == "--stdin" || option == "--stdout") && first + 1 < argc)
            (option == "--stdin" ? input : output) = argv[++first];
        else
            return usage();
    }
    if (first >= argc)
        return usage();
    std::vector<char*> command(argv + first, argv + argc);
    command.push_back(nullptr);

    const double start = seconds_now();
    const pid_t child = fork();
    if (child < 0) {
        std::fprintf(stderr, "run_measured: fork: %s\n", std::strerror(errno));
        return 1;
    }
    if (child == 0) {
        redirect(input.c_str(), O_RDONLY, STDIN_FILENO);
        redirect(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO);
        execvp(command[0], command.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        std::fprintf(stderr, "run_measured: wait: %s\n", std::strerror(errno));
        return 1;
    }
    const double wall = seconds_now() - start;
    const int exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::printf("%.6f %ld %d\n", wall, usage.ru_maxrss, exit_status);
    if (exit_status != 0) {
        std::fprintf(stderr, "run_measured: %s ended with status %d\n", command[0], exit_status);
        return 1;
    }
    return 0;
}
