#include "engine/storage/files.h"

#include <algorithm>

#include <fmt/core.h>
#include <unistd.h>

#include "engine/core/app.h"
#include "engine/core/log.h"

namespace Engine {

using Kind = FileStamp::Kind;

namespace {

/// What lies somewhere, as a log line names it.
std::string_view Naming(Kind kind) {
    switch (kind) {
        case Kind::File: return "a file";
        case Kind::Folder: return "a folder";
        case Kind::Link: return "a link";
        case Kind::Missing:
        case Kind::Other: break;
    }
    return "a pipe, a device or a socket";
}

/// The names along a path, without the empty ones and ".".
std::vector<std::string_view> NamesOf(std::string_view path) {
    std::vector<std::string_view> names;
    for (std::string_view rest = path; !rest.empty();) {
        const std::string_view name = rest.substr(0, rest.find('/'));
        rest.remove_prefix(std::min(rest.size(), name.size() + 1));
        if (!name.empty() && name != ".") {
            names.push_back(name);
        }
    }
    return names;
}

} // namespace

Files& Files::Current() {
    return App::Current().Get<Files>();
}

Files::Files(App& app) : Files(app.Options().dataFolder) {}

Files::Files(std::string root, std::unique_ptr<FileSystem> disk) : _root(std::move(root)), _disk(std::move(disk)) {
    if (_root.empty()) {
        throw StorageError("The app has no data folder");
    }
}

bool Files::FileExists(std::string_view path) const {
    return _disk->Stamp(FullPath(path)).kind == Kind::File;
}

bool Files::FolderExists(std::string_view path) const {
    return IsFolder(FullPath(path));
}

std::string Files::ReadText(std::string_view path) const {
    return _disk->Read(FullPath(path));
}

void Files::WriteText(std::string_view path, std::string_view text) {
    const std::string target = FullPath(path);
    const std::string staged = HelperPath(target, "new");
    CreateFolder(FolderOf(path));
    // Nothing could replace a folder in the file's place, so it goes aside and is reported.
    if (_disk->Stamp(target).kind == Kind::Folder) {
        MoveAside(path, Naming(Kind::Folder), "file");
    }
    // The draft is this file's own scratch: a file under its name is cleared, never written through. It is what a
    // killed write left, or a hard link to a backup, or one that another user owns. Anything else there is the
    // player's, and goes aside rather than away with all it holds.
    if (const Kind draft = _disk->Stamp(staged).kind; draft == Kind::File) {
        _disk->Remove(staged);
    } else if (draft != Kind::Missing) {
        MoveAside(HelperPath(path, "new"), Naming(draft), "file", path);
    }
    try {
        _disk->Write(staged, text);
        _disk->Sync(staged);
        _disk->Rename(staged, target);
    } catch (const StorageError&) {
        // A full disk must not fill up with the drafts of the writes that it refused.
        try {
            if (_disk->Stamp(staged).kind == Kind::File) {
                _disk->Remove(staged);
            }
        } catch (const StorageError&) { // NOLINT(bugprone-empty-catch)
            // The failure that matters is the first.
        }
        throw;
    }
}

void Files::CreateFolder(std::string_view path) {
    std::string way;
    for (const std::string_view name : NamesOf(path)) {
        way.append(way.empty() ? "" : "/").append(name);
        const std::string full = FullPath(way);
        if (IsFolder(full)) {
            continue;
        }
        const Kind kind = _disk->Stamp(full).kind;
        if (kind == Kind::Missing) {
            break;
        }
        // What lies there cannot hold files, and a link that led nowhere would be made to lead somewhere else.
        MoveAside(way, kind == Kind::Link ? "a link to no folder" : Naming(kind), "folder");
        break;
    }
    _disk->MakeFolders(FullPath(path));
}

std::vector<std::string> Files::ListFiles(std::string_view folder) const {
    return List(folder, false);
}

std::vector<std::string> Files::ListFolders(std::string_view folder) const {
    return List(folder, true);
}

void Files::Delete(std::string_view path) {
    const std::string full = FullPath(path);
    // Noted first: what a removal that fails part of the way has taken, the game meant to delete too.
    _deleted.insert_or_assign(full, ++_deletions);
    _disk->Remove(full);
}

bool Files::WasDeleted(std::string_view path, std::uint64_t since) const {
    const std::string full = FullPath(path);
    return std::ranges::any_of(_deleted, [&](const auto& deleted) {
        const auto& [taken, number] = deleted;
        // The data folder itself ends in a slash.
        const bool holds = full == taken || full.starts_with(taken.ends_with('/') ? taken : taken + '/');
        return number > since && holds;
    });
}

void Files::DeleteEverything() {
    if (FolderExists("")) {
        for (const std::string& name : _disk->List(FullPath(""))) {
            Delete(name);
        }
    }
}

std::string Files::FullPath(std::string_view path) const {
    const auto refuse = [path] { return StorageError(fmt::format("'{}' is outside the data folder", path)); };
    if (path.starts_with('/') || path.find('\0') != std::string_view::npos) {
        throw refuse();
    }
    std::string full = _root;
    for (const std::string_view name : NamesOf(path)) {
        if (name == "..") {
            throw refuse();
        }
        full.append("/").append(name);
    }
    // The data folder itself may well be a link, and the slash makes the system follow it.
    return full == _root ? full + "/" : full;
}

std::vector<std::string> Files::List(std::string_view folder, bool folders) const {
    if (!FolderExists(folder)) {
        throw StorageError(fmt::format("There is no folder '{}'", folder));
    }
    const std::string full = FullPath(folder);
    std::vector<std::string> names = _disk->List(full);
    std::erase_if(names, [&](const std::string& name) { return IsFolder(full + "/" + name) != folders; });
    return names;
}

bool Files::IsFolder(const std::string& full) const {
    // The slash makes the system follow a link there.
    return _disk->Stamp(full + "/").kind == Kind::Folder;
}

std::string Files::KeepAside(std::string_view path, std::string_view owner) {
    const std::string full = FullPath(path);
    if (_disk->Stamp(full).kind == Kind::Missing) {
        return {};
    }
    std::string aside;
    for (int number = 1; aside.empty() || _disk->Stamp(FullPath(aside)).kind != Kind::Missing; ++number) {
        aside = HelperPath(owner.empty() ? path : owner, fmt::format("damaged-{}", number));
    }
    _disk->Rename(full, FullPath(aside));
    return aside;
}

SetAside Files::SetAsideDamaged(std::string_view path, const StorageError* readError) {
    std::string hint = dynamic_cast<const AccessDenied*>(readError) ? " " + AccessHint() : "";
    SetAside aside;
    try {
        if (readError && _disk->Stamp(FullPath(path)).kind == Kind::Missing) {
            return aside;
        }
    } catch (const AccessDenied&) {
        hint = " " + AccessHint(true);
    } catch (const StorageError&) { // NOLINT(bugprone-empty-catch)
        // There is no telling what lies there, so it is taken for a file that cannot be read.
    }
    try {
        const std::string kept = KeepAside(path);
        aside = {kept.empty() ? SetAside::Outcome::Missing : SetAside::Outcome::Moved,
                 kept.empty() ? "It is gone." : fmt::format("It is kept as '{}'.", kept)};
    } catch (const StorageError& error) {
        aside = {SetAside::Outcome::InPlace,
                 fmt::format("It stays where it is until it can be moved aside, and nothing is written over it: {}.",
                             error.what())};
    }
    aside.account += hint;
    return aside;
}

void Files::MoveAside(std::string_view path, std::string_view found, std::string_view wanted, std::string_view owner) {
    const std::string aside = KeepAside(path, owner);
    Log::Error("'{}' is {} where a {} belongs. It is kept as '{}'.", path, found, wanted, FullPath(aside));
}

std::string HelperPath(std::string_view path, std::string_view purpose) {
    const std::size_t name = path.rfind('/') + 1;
    return fmt::format("{}.{}.{}", path.substr(0, name), path.substr(name), purpose);
}

std::string AccessHint(bool isFolderDenied) {
    return fmt::format("The game can read it once {} owned by uid {} with mode {}.",
                       isFolderDenied ? "its folder is" : "it is", geteuid(), isFolderDenied ? "0700" : "0600");
}

std::string FolderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? "" : path.substr(0, slash));
}

} // namespace Engine
