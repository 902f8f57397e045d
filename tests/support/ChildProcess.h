#pragma once

// Programs run by a test in processes of their own: started and left running, or run through the shell to
// their end with what they print.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace test_support {

// A process the test started; it is ended when the test is done with it.
class Child {
  public:
    explicit Child(const std::vector<std::string>& command);
    // With the file actions given to posix_spawn (a posix_spawn_file_actions_t).
    Child(const std::vector<std::string>& command, const void* fileActions);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return m_pid > 0; }
    // The exit status once it has ended within the time given; 128 + the signal when a signal ended it.
    std::optional<int> wait_for_exit(std::chrono::milliseconds limit);

  private:
    pid_t m_pid = -1;
    std::optional<int> m_status;
};

// A process the test talks to: what the test sends is its standard input, and its standard output is read
// a line at a time; its standard error goes to a file.
class Conversation {
  public:
    Conversation(const std::vector<std::string>& command, const std::filesystem::path& errors);
    ~Conversation();
    Conversation(const Conversation&) = delete;
    Conversation& operator=(const Conversation&) = delete;

    bool send(const std::string& text);
    // The next line it writes, without its end; nothing when none comes within the time given.
    std::optional<std::string> read_line(std::chrono::milliseconds limit);
    // Ends its standard input and waits for it to end; its exit status.
    std::optional<int> finish(std::chrono::milliseconds limit);

  private:
    std::optional<Child> m_child;
    int m_input = -1;
    int m_output = -1;
    std::string m_read;
};

struct ProcessRun {
    int status = -1;    // the exit status; -1 when a signal ended the shell or it could not be started
    std::string output; // its standard output, and whatever the command redirects there
};

// Runs a command line through the shell to its end.
ProcessRun run_shell(const std::string& command);

// What a shell command prints on standard output, empty when it fails.
std::string output_of(const std::string& command);

// The word quoted for the shell.
std::string shell_quoted(const std::string& word);

bool have(const char* program);

} // namespace test_support
