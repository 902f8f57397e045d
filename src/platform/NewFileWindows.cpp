#include "platform/NewFile.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>

namespace platform {

// The C runtime of Windows knows no "x" in a mode: the descriptor is made exclusively, then given a stream.
std::FILE* open_new_file(const std::filesystem::path& file) {
    int fd = -1;
    const errno_t error =
        _wsopen_s(&fd, file.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYNO,
                  _S_IREAD | _S_IWRITE);
    if (error != 0) {
        errno = error;
        return nullptr;
    }
    std::FILE* stream = _fdopen(fd, "wb");
    if (!stream) {
        const int reason = errno;
        _close(fd);
        errno = reason;
    }
    return stream;
}

} // namespace platform
