#pragma once

#include <string>
#include <string_view>

namespace Host {

/// An app's persistent-data folder, held against other processes for as long as this object lives.
class DataFolder {
public:
    /// `$XDG_DATA_HOME/vesk`, or `~/.local/share/vesk`.
    static std::string DefaultParent();

    /// Makes and locks the folder `appName` inside `parent`. It is never `parent` itself, because an app may delete
    /// all that its folder holds. Throws `LaunchError` when it cannot be written or is in use.
    DataFolder(const std::string& parent, std::string_view appName);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::string _path;
    int _descriptor = -1;
};

} // namespace Host
