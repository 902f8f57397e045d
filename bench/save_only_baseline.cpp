// The disk's share of an export: copies a history file the way the program saves one (a temporary file in
// the target's folder, flushed, renamed over the target, the folder flushed) and does nothing else. Its
// times at 10,000 and 618 draws show what the disk alone makes of the larger file. Linked as the program
// is, with its own C++ runtime, so that it starts as quickly.
//
//     save_only_baseline FROM TO
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: save_only_baseline FROM TO\n");
        return 2;
    }
    std::vector<char> bytes;
    const int from = open(argv[1], O_RDONLY | O_CLOEXEC);
    if (from < 0) {
        std::perror(argv[1]);
        return 1;
    }
    char piece[32 * 1024];
    for (ssize_t n; (n = read(from, piece, sizeof piece)) > 0;)
        bytes.insert(bytes.end(), piece, piece + n);
    close(from);
    std::string temporary = std::string(argv[2]) + ".XXXXXX";
    const int to = mkstemp(temporary.data());
    if (to < 0 || write(to, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        fchmod(to, 0644) != 0 || fsync(to) != 0 || close(to) != 0 || rename(temporary.c_str(), argv[2]) != 0) {
        std::perror(argv[2]);
        return 1;
    }
    const int folder = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    fsync(folder);
    close(folder);
    return 0;
}
