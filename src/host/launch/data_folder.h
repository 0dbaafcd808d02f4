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
    /// all that its folder holds.
    ///
    /// - A file, a pipe or a link to no folder in the folder's place is moved to `.Name.damaged-N` beside it, and a
    ///   link to a missing folder gets that folder made; each is logged.
    /// - A folder that takes no writes (a read-only disk, no permission) is logged, and the app plays on it: its saves
    ///   wait until it does take them. Where the folder cannot even be made, it is not locked: no other copy of the
    ///   app can write to it either.
    /// - Throws `LaunchError`, saying why, when there cannot be a folder there at all, when the player may not read
    ///   it, or when another process holds it.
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
