#pragma once

#include <string>
#include <string_view>

namespace Testing {

/// A new, empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }
    std::string Path(std::string_view file) const { return _path + '/' + std::string(file); }

    /// Makes the folders on the way.
    void Write(std::string_view file, std::string_view content) const;
    /// Throws when there is no such file.
    std::string Read(std::string_view file) const;
    bool Has(std::string_view file) const;

private:
    std::string _path;
};

} // namespace Testing
