#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Testing {

/// The files that a test's disk takes for another user's, which this one may not open, under any name they are given.
///
/// A file is known by its number, which the disk gives again to the next new file once the file is gone; a file's time
/// does not tell them apart either, since two files written within one tick of the clock share it. So each file is
/// held open while it is known, which keeps its number from any new file even once all its names are gone.
class DeniedFiles {
public:
    DeniedFiles() = default;
    DeniedFiles(const DeniedFiles&) = delete;
    DeniedFiles& operator=(const DeniedFiles&) = delete;
    ~DeniedFiles() { Clear(); }

    /// Takes the file at a full path, as it is now.
    void Add(const std::string& path);
    /// Whether a file's number, as `Engine::FileStamp::id` gives it, is that of a denied file.
    bool Contains(std::uint64_t id) const { return _handles.contains(id); }
    void Clear();

private:
    /// The handle that holds each file, by its number.
    std::map<std::uint64_t, int> _handles;
};

} // namespace Testing
