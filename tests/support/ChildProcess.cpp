/*
 * Runs other programs for the tests in two ways: posix_spawnp for a child that is waited for or
 * talked to, and popen for a shell command whose output is read to its end. Child owns one process
 * and reaps it once, in wait_for_exit or else in its destructor. Conversation puts pipes on a
 * child's standard input and output, and keeps what it has read beyond the last line returned.
 */
#include "support/ChildProcess.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace test_support {

using namespace std::chrono_literals;

Child::Child(const std::vector<std::string>& command) : Child(command, nullptr) {}

// `command` needs at least the program's name. argv borrows its strings, which outlive the spawn,
// and has to end in a null pointer.
Child::Child(const std::vector<std::string>& command, const void* fileActions) {
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    if (posix_spawnp(&m_pid, argv[0], static_cast<const posix_spawn_file_actions_t*>(fileActions), nullptr,
                     argv.data(), environ) != 0)
        m_pid = -1;
}

Child::~Child() {
    // Once m_status is set the process has been reaped and its id may belong to another, so no
    // signal is sent.
    if (m_pid > 0 && !m_status) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
}

std::optional<int> Child::wait_for_exit(std::chrono::milliseconds limit) {
    // Looks every 50 ms: a limit of 120 ms gives looks at 0, 50 and 100, and a limit of 0 none.
    for (auto waited = 0ms; m_pid > 0 && !m_status && waited < limit; waited += 50ms) {
        int status = 0;
        // A child ended by a signal gets 128 plus its number, as in a shell: 143 for SIGTERM.
        if (waitpid(m_pid, &status, WNOHANG) == m_pid)
            m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        else
            std::this_thread::sleep_for(50ms);
    }
    return m_status;
}

Conversation::Conversation(const std::vector<std::string>& command, const std::filesystem::path& errors) {
    int input[2], output[2];
    // Without O_CLOEXEC the child would inherit the write end of its own input and never see it
    // end. The copies dup2 makes as 0 and 1 stay open.
    if (pipe2(input, O_CLOEXEC) != 0)
        return;
    if (pipe2(output, O_CLOEXEC) != 0) {
        close(input[0]);
        close(input[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    m_child.emplace(command, &actions);
    posix_spawn_file_actions_destroy(&actions);
    // The parent gives up the child's ends after the spawn; with output[1] still open here,
    // read_line would never see end of file.
    close(input[0]);
    close(output[1]);
    m_input = input[1];
    m_output = output[0];
}

Conversation::~Conversation() {
    if (m_input >= 0)
        close(m_input);
    if (m_output >= 0)
        close(m_output);
}

bool Conversation::send(const std::string& text) {
    // Lets a write to a child that has ended fail instead of killing the test program. The setting
    // is process-wide and stays.
    std::signal(SIGPIPE, SIG_IGN);
    return m_input >= 0 && write(m_input, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

std::optional<std::string> Conversation::read_line(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // One read may bring several lines: after "a\nb\n" this call returns "a" and the next one
        // "b" without touching the pipe. An unfinished line stays in m_read.
        if (const std::size_t at = m_read.find('\n'); at != std::string::npos) {
            std::string line = m_read.substr(0, at);
            m_read.erase(0, at + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd ready{m_output, POLLIN, 0};
        if (m_output < 0 || left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            return std::nullopt;
        char bytes[4096];
        const ssize_t n = read(m_output, bytes, sizeof bytes);
        if (n <= 0)
            return std::nullopt;
        m_read.append(bytes, static_cast<std::size_t>(n));
    }
}

std::optional<int> Conversation::finish(std::chrono::milliseconds limit) {
    if (m_input >= 0)
        close(m_input);
    // Keeps the destructor from closing the descriptor again, when its number may already be in
    // use elsewhere.
    m_input = -1;
    return m_child ? m_child->wait_for_exit(limit) : std::nullopt;
}

ProcessRun run_shell(const std::string& command) {
    ProcessRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[65536];
    // Reads to the end before pclose, so the command is not cut off while still writing.
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.output.append(buffer, read);
    const int status = pclose(pipe);
    run.status = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string output_of(const std::string& command) {
    ProcessRun run = run_shell(command);
    return run.status == 0 ? run.output : std::string();
}

std::string shell_quoted(const std::string& word) {
    std::string quoted = "'";
    // A quote cannot stand inside single quotes, so it closes them, adds an escaped quote and
    // reopens them: it's becomes 'it'\''s'.
    for (const char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

bool have(const char* program) {
    return !output_of(std::string("command -v ") + program).empty();
}

} // namespace test_support
