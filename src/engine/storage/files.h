#pragma once

#include <map>
#include <memory>

#include "engine/storage/file_system.h"

namespace Engine {

class App;

/// What became of a file that `Files::SetAsideDamaged` was to keep aside.
struct SetAside {
    enum class Outcome { Missing, Moved, InPlace };

    Outcome outcome = Outcome::Missing;
    /// For the log: where it is kept, or why it stays where it is, and how to give it back where this user may not open
    /// it.
    std::string account;
};

/// Plain files under the app's data folder. Paths are relative to it, with "/" between names, and "" is the folder
/// itself. A path that would leave it (an absolute one, one with "..") is refused. A link in a folder's place is
/// followed: the game makes none, so it is the player's, as the data folder itself may be. A file is never read or
/// written through a link. Every failure throws `StorageError`.
class Files {
public:
    /// The current app's.
    static Files& Current();

    explicit Files(App& app);
    explicit Files(std::string root, std::unique_ptr<FileSystem> disk = std::make_unique<FileSystem>());

    bool FileExists(std::string_view path) const;
    /// A link to a folder counts as one.
    bool FolderExists(std::string_view path) const;

    std::string ReadText(std::string_view path) const;
    /// Replaces the file atomically, making its folder if need be, and returns once it is on the disk.
    /// That wait is too long for something that happens all through play: use `SaveStore` there.
    /// A folder in the file's place is logged and moved to `.Name.damaged-N`, as is what `CreateFolder` moves; a
    /// failed write leaves no draft. A draft in the way (a hard link to a backup, another user's file) is deleted,
    /// never written through; anything else under the draft's name (a folder, a link) is logged and moved aside.
    void WriteText(std::string_view path, std::string_view text);

    /// Makes a folder and those on its way. Anything else in the place of one of them (a file, a link that leads to no
    /// folder, a pipe) is logged and moved to `.Name.damaged-N`, never deleted.
    void CreateFolder(std::string_view path);
    /// The sorted names of what lies directly in a folder, hidden files included. A link to a folder counts as a
    /// folder, any other link as a file.
    std::vector<std::string> ListFiles(std::string_view folder = "") const;
    std::vector<std::string> ListFolders(std::string_view folder = "") const;

    /// Renames what lies at `path` (a damaged file, or anything else in its place) to the first free `.Name.damaged-N`
    /// beside it, never over another, and returns that path; empty when nothing lies there. The name is that of `owner`
    /// where one is given, as a save file's spare is kept under the file's own name.
    std::string KeepAside(std::string_view path, std::string_view owner = {});
    /// Keeps a damaged file aside with `KeepAside`, or whatever lies at `path` that a read failed on with `readError`
    /// (a file that this user may not open, a link, a pipe, one too large). Where the disk will not let it be moved, it
    /// stays where it is, and the caller is to write nothing over it. Throws nothing.
    SetAside SetAsideDamaged(std::string_view path, const StorageError* readError = nullptr);

    /// Deletes a file, or a folder with all it holds, if there is one. A link is removed, never followed.
    void Delete(std::string_view path);
    /// How many times `Delete` has been called. With `WasDeleted`, a save file tells what the game deleted from what
    /// went from the disk some other way.
    std::uint64_t Deletions() const { return _deletions; }
    /// Whether `Delete` took `path`, or a folder that holds it, after `Deletions()` returned `since`.
    bool WasDeleted(std::string_view path, std::uint64_t since) const;
    /// Empties the data folder.
    void DeleteEverything();

    /// Where a path lies on the disk.
    std::string FullPath(std::string_view path) const;
    FileSystem& Disk() const { return *_disk; }

private:
    std::vector<std::string> List(std::string_view folder, bool folders) const;
    /// Whether a full path is a folder, or a link to one.
    bool IsFolder(const std::string& full) const;
    /// Keeps what lies at `path` aside, under the name of `owner` where one is given, and logs what it was.
    void MoveAside(std::string_view path, std::string_view found, std::string_view wanted, std::string_view owner = {});

    std::string _root;
    std::unique_ptr<FileSystem> _disk;
    std::uint64_t _deletions = 0;
    /// What `Delete` took, by full path, with the number of the last call that took it.
    std::map<std::string, std::uint64_t, std::less<>> _deleted;
};

/// The hidden file that helps with the one at `path`: "Saves/Player" and "new" give "Saves/.Player.new".
std::string HelperPath(std::string_view path, std::string_view purpose);
/// How a player gives back a file that this user may not open, or one in a folder that this user may not look into, as
/// a sentence for the log.
std::string AccessHint(bool isFolderDenied = false);
/// All of a path before its last name.
std::string FolderOf(std::string_view path);

} // namespace Engine
