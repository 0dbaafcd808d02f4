/*
 * Carries out storage's disk operations through system calls and turns their failures into
 * StorageError, or AccessDenied where permission is lacking. Read, Write and Sync go through
 * OpenFile, which accepts only regular files and closes its handle on the way out; the other
 * operations work on names. Write neither flushes nor hides a half-done result, so
 * Files::WriteText writes a draft, syncs it and then renames it over the target.
 */
#include "engine/storage/file_system.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {
namespace {

// Applies only to a file that the open creates; an existing one keeps its mode.
constexpr mode_t kOwnerOnly = 0600;
constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

void Check(const std::error_code& error, std::string_view action, const std::string& path) {
    if (error) {
        const std::string message = fmt::format("Could not {} '{}': {}", action, path, error.message());
        if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
            throw AccessDenied(message);
        }
        throw StorageError(message);
    }
}

// Reads errno, so it must directly follow the call that it judges.
void Check(bool succeeded, std::string_view action, const std::string& path) {
    if (!succeeded) {
        Check(std::error_code(errno, std::generic_category()), action, path);
    }
}

/// A regular file. Opening one does not wait, so that a pipe in its place is refused at once and not waited on.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags)
        : _handle(open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, kOwnerOnly)) {
        Check(_handle >= 0, "open", path);
        struct stat status{};
        const bool known = fstat(_handle, &status) == 0;
        if (!known || !S_ISREG(status.st_mode)) {
            // Closing may change errno, so it is saved first. The close is needed here because a
            // constructor that throws never reaches the destructor. For a pipe or folder the saved
            // error is 0, so Check passes and the message below is thrown.
            const int error = known ? 0 : errno;
            close(_handle);
            Check(std::error_code(error, std::generic_category()), "open", path);
            throw StorageError(fmt::format("Could not open '{}': it is not a file", path));
        }
        _size = status.st_size;
    }
    // A copy would close the same handle twice.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_handle); }

    int Handle() const { return _handle; }
    std::int64_t Size() const { return _size; }

private:
    int _handle;
    std::int64_t _size = 0;
};

FileStamp::Kind KindOf(mode_t mode) {
    if (S_ISLNK(mode)) {
        return FileStamp::Kind::Link;
    }
    if (S_ISDIR(mode)) {
        return FileStamp::Kind::Folder;
    }
    return S_ISREG(mode) ? FileStamp::Kind::File : FileStamp::Kind::Other;
}

[[noreturn]] void ThrowTooLarge(const std::string& path) {
    throw StorageError(fmt::format("Could not read '{}': it is larger than {} bytes", path, FileSystem::kMaxReadBytes));
}

} // namespace

FileStamp FileSystem::Stamp(const std::string& path) {
    struct stat status{};
    if (lstat(path.c_str(), &status) != 0) {
        // A loop of links leads nowhere, as a missing name does.
        Check(errno == ENOENT || errno == ENOTDIR || errno == ELOOP, "look at", path);
        return {};
    }
    return {KindOf(status.st_mode), status.st_ino, status.st_size,
            status.st_mtim.tv_sec * kNanosecondsPerSecond + status.st_mtim.tv_nsec, status.st_nlink};
}

std::string FileSystem::Read(const std::string& path) {
    const OpenFile file(path, O_RDONLY);
    if (file.Size() > kMaxReadBytes) {
        ThrowTooLarge(path);
    }
    std::string bytes;
    // The size at opening only guides the reservation; the loop reads until the end, wherever that
    // has moved.
    bytes.reserve(static_cast<std::size_t>(file.Size()));
    std::array<char, 16384> block;
    while (const ssize_t count = read(file.Handle(), block.data(), block.size())) {
        // An interrupted read returns -1 with EINTR: it passes the check, appends nothing and is
        // tried again.
        Check(count > 0 || errno == EINTR, "read", path);
        bytes.append(block.data(), std::max<ssize_t>(count, 0));
        // The file may grow while it is read.
        if (std::cmp_greater(bytes.size(), kMaxReadBytes)) {
            ThrowTooLarge(path);
        }
    }
    return bytes;
}

void FileSystem::Write(const std::string& path, std::string_view bytes) {
    // Emptying the file first would give up its blocks, and make the system flush it when it is closed.
    const OpenFile file(path, O_WRONLY | O_CREAT);
    // One call may take only part of the bytes: if 4 of 10 are written, the next starts at the
    // fifth. An interrupted call leaves the rest as it was.
    for (std::string_view rest = bytes; !rest.empty();) {
        const ssize_t count = write(file.Handle(), rest.data(), rest.size());
        Check(count >= 0 || errno == EINTR, "write", path);
        rest.remove_prefix(std::max<ssize_t>(count, 0));
    }
    const auto size = static_cast<off_t>(bytes.size());
    // Cuts off the tail of a longer old file: 40 bytes written over 100 leave the end at 100, so
    // the file is truncated to 40. When the end already matches, no truncation is made.
    Check(lseek(file.Handle(), 0, SEEK_END) == size || ftruncate(file.Handle(), size) == 0, "write", path);
}

void FileSystem::Sync(const std::string& path) {
    // The temporary OpenFile lives until Check has returned, so the handle is open during the
    // flush and closing it cannot disturb errno first.
    Check(fdatasync(OpenFile(path, O_RDONLY).Handle()) == 0, "flush", path);
}

void FileSystem::Rename(const std::string& from, const std::string& to) {
    Check(std::rename(from.c_str(), to.c_str()) == 0, "rename", from);
}

bool FileSystem::Swap(const std::string& first, const std::string& second) {
    if (renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) == 0) {
        return true;
    }
    // These errors mean that a name is missing or that the exchange is not supported, and give
    // false; others throw.
    Check(errno == ENOENT || errno == EINVAL || errno == ENOSYS || errno == ENOTSUP, "replace", second);
    return false;
}

void FileSystem::Remove(const std::string& path) {
    std::error_code error;
    // A missing path is not an error to remove_all, so deleting nothing succeeds.
    std::filesystem::remove_all(path, error);
    Check(error, "delete", path);
}

void FileSystem::MakeFolders(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    Check(error, "create", path);
}

std::vector<std::string> FileSystem::List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // A failure ends the loop and is thrown by the check after it, so a partial list is never
    // returned.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    Check(error, "list", folder);
    std::ranges::sort(names);
    return names;
}

} // namespace Engine
