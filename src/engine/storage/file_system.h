#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A file that cannot be read or written as asked.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file that the owner or mode of it, or of its folder, forbids this user to open or change.
class AccessDenied : public StorageError {
public:
    using StorageError::StorageError;
};

/// What lies at a path. Two equal stamps of a file stand for the same content.
struct FileStamp {
    /// `Other` is a pipe, a device or a socket.
    enum class Kind { Missing, File, Folder, Link, Other };

    Kind kind = Kind::Missing;
    std::uint64_t id = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    /// The names that the file has: more than one when it is also a hard link elsewhere.
    std::uint64_t links = 0;

    bool operator==(const FileStamp&) const = default;
};

/// Every operation that storage performs on the disk, so that a test can stand in between and fail any of them.
/// Paths are full paths; a link at the end of one is never followed, and only regular files are read or written, so
/// that nothing waits on a pipe or reads a device. Failures throw `StorageError`.
class FileSystem {
public:
    /// The most that `Read` takes in.
    static constexpr std::int64_t kMaxReadBytes = std::int64_t{64} << 20;

    virtual ~FileSystem() = default;

    /// A path that ends in "/" stands for what a link there leads to.
    virtual FileStamp Stamp(const std::string& path);
    /// Throws when the file is larger than `kMaxReadBytes`.
    virtual std::string Read(const std::string& path);
    /// Creates the file or overwrites it in place, which is not atomic.
    virtual void Write(const std::string& path, std::string_view bytes);
    /// Returns once the file's content is on the disk itself.
    virtual void Sync(const std::string& path);
    /// Atomic; replaces what lies at `to`.
    virtual void Rename(const std::string& from, const std::string& to);
    /// Atomically gives each file the other's name. False, with nothing done, when one of them is missing or the
    /// disk's format cannot do it.
    virtual bool Swap(const std::string& first, const std::string& second);
    /// Removes a file, a link or a folder with all it holds, if there is one.
    virtual void Remove(const std::string& path);
    virtual void MakeFolders(const std::string& path);
    /// The names in a folder, sorted.
    virtual std::vector<std::string> List(const std::string& folder);
};

} // namespace Engine
