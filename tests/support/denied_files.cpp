#include "tests/support/denied_files.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Testing {

void DeniedFiles::Add(const std::string& path) {
    // A handle on the path alone, which needs no right to read and never waits, as opening a pipe would.
    const int handle = open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    struct stat status{};
    if (handle < 0 || fstat(handle, &status) != 0) {
        const int error = errno;
        if (handle >= 0) {
            close(handle);
        }
        throw std::system_error(error, std::generic_category(), "Cannot hold " + path);
    }
    if (!_handles.emplace(status.st_ino, handle).second) {
        close(handle);
    }
}

void DeniedFiles::Clear() {
    for (const auto& [id, handle] : _handles) {
        close(handle);
    }
    _handles.clear();
}

} // namespace Testing
