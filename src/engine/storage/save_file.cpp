#include "engine/storage/save_file.h"

#include <fmt/core.h>

#include "engine/core/log.h"

namespace Engine {
namespace {

std::string SpareOf(std::string_view path) {
    return HelperPath(path, "spare");
}

std::optional<Json> ParseObject(std::string_view text) {
    auto json = Json::TryParse(text);
    return json && json->AsObject() ? std::move(json) : std::nullopt;
}

} // namespace

const Json* SaveFile::Find(std::string_view key, const SaveFormat& format) {
    const auto& entries = CurrentKeys(format).entries;
    const auto entry = entries.find(key);
    return entry == entries.end() ? nullptr : &entry->second.value;
}

void SaveFile::Set(std::string_view key, Json value, const SaveFormat& format) {
    if (const Json* stored = Find(key, format); !stored || *stored != value) {
        _keys->entries.insert_or_assign(std::string(key), MakeEntry(key, std::move(value)));
        WriteKeys(format);
    }
}

void SaveFile::Erase(std::string_view key, const SaveFormat& format) {
    if (CurrentKeys(format).entries.erase(std::string(key)) > 0) {
        WriteKeys(format);
    }
}

std::string SaveFile::ReadText(const SaveFormat& format) {
    if (_unsavedFormat) {
        CheckPendingFormat(format);
        return _unsavedText ? *_unsavedText : KeysText();
    }
    const auto bytes = ReadSoundBytes(Content::Text, OwnOrNull(format));
    if (!bytes) {
        throw StorageError(fmt::format("There is no save file '{}'", _path));
    }
    return Decode(*bytes, format);
}

void SaveFile::WriteText(std::string text, const SaveFormat& format) {
    // Keeps a damaged file aside. The text may come from a file of other settings, which is no damage here.
    ReadSoundBytes(Content::Text, nullptr);
    const std::string bytes = format.Encode(text);
    _keys.reset();
    _gone = false;
    _unsavedText.reset();
    // The text may be going from plain to encrypted, and the plain form must not stay behind as the spare.
    if (!Commit(bytes, true, format)) {
        _unsavedText = std::move(text);
    }
}

void SaveFile::MoveTo(std::string path) {
    const std::string from = _files.FullPath(_path);
    const std::string to = _files.FullPath(path);
    FileSystem& disk = _files.Disk();
    if (_files.FileExists(path)) {
        throw StorageError(fmt::format("Could not rename '{}': '{}' exists", _path, path));
    }
    try {
        _files.CreateFolder(FolderOf(path));
        KeepAsideTheSpareOf(path);
        disk.Rename(from, to);
    } catch (const StorageError&) {
        if (!IsUnsaved()) {
            throw;
        }
        // A disk that takes no writes: the content waits for it all the same and stands for the file, so the file goes
        // by its new name at once, and takes it on the disk at the save that gets through.
        _movedFrom = _movedFrom.value_or(_path);
        _path = std::move(path);
        return;
    }
    if (_files.FileExists(SpareOf(_path))) {
        disk.Rename(SpareOf(from), SpareOf(to));
    }
    _path = std::move(path);
}

void SaveFile::KeepAsideTheSpareOf(const std::string& path) {
    // It is no copy of the file that takes the name, and it is kept rather than deleted.
    if (const std::string aside = _files.KeepAside(SpareOf(path), path); !aside.empty()) {
        Log::Warning("Save file '{}' takes a name whose last good copy is now kept as '{}'.", path, aside);
    }
}

void SaveFile::Flush() {
    if (!_needsFlush) {
        return;
    }
    try {
        // Until the system has recorded the last swap, either of the two may come up as the file.
        for (const std::string& path : {_path, SpareOf(_path)}) {
            if (_files.FileExists(path)) {
                _files.Disk().Sync(_files.FullPath(path));
            }
        }
        _needsFlush = false;
    } catch (const StorageError& error) {
        // A file or folder that the player has closed since cannot be opened to be flushed. The save is with the
        // system all the same, and the next flush tries again.
        Log::Warning("Save file '{}' may not be on the disk itself yet: {}", _path, error.what());
    }
}

void SaveFile::Retry() {
    if (!_unsavedFormat) {
        return;
    }
    if (!_unsavedText) {
        WriteKeys(*_unsavedFormat);
    } else if (Commit(_unsavedFormat->Encode(*_unsavedText), true, *_unsavedFormat)) {
        _unsavedText.reset();
        _keys.reset();
    }
}

SaveFile::Entry SaveFile::MakeEntry(std::string_view key, Json value) {
    std::string text = Json(key).Dump() + ':' + value.Dump();
    return {std::move(value), std::move(text)};
}

bool SaveFile::IsSound(std::string_view bytes, Content content, const SaveFormat* own) {
    if (own) {
        const auto text = own->Decode(bytes);
        return text && (content == Content::Text || ParseObject(*text));
    }
    if (SaveFormat::IsBinary(bytes)) {
        return SaveFormat::IsSoundlyEncrypted(bytes);
    }
    return content == Content::Text || ParseObject(bytes);
}

const SaveFormat* SaveFile::OwnOrNull(const SaveFormat& format) const {
    return format.Settings() == _ownSettings ? &format : nullptr;
}

void SaveFile::CheckPendingFormat(const SaveFormat& format) const {
    // What waits for the disk is the file's content, and it is in that format.
    if (format.Settings() != _unsavedFormat->Settings()) {
        throw StorageError(fmt::format("Save file '{}' was written with another encryption or password", _path));
    }
}

SaveFile::Keys& SaveFile::CurrentKeys(const SaveFormat& format) {
    if (_unsavedFormat) {
        CheckPendingFormat(format);
        if (_unsavedText) {
            Keys keys{.settings = format.Settings()};
            if (const auto object = ParseObject(*_unsavedText)) {
                for (const auto& [key, value] : *object->AsObject()) {
                    keys.entries.insert_or_assign(key, MakeEntry(key, value));
                }
                // The keys say all that the text did.
                _unsavedText.reset();
            }
            _keys.emplace(std::move(keys));
        }
        return *_keys;
    }
    try {
        return KeysOnDisk(format);
    } catch (const AccessDenied& error) {
        if (_keys && _keys->settings == format.Settings()) {
            // The folder was closed after the file was read: the game plays on from what it read, and its saves wait.
            return *_keys;
        }
        // A folder that this user may not look into. The game plays on without the file, which stays as it is until a
        // save can move it aside.
        if (!std::exchange(_reportedDenied, true)) {
            Log::Error("Save file '{}' cannot be read ({}), and the game plays on without it. {}", _path, error.what(),
                       AccessHint(true));
        }
        _damagedInPlace = true;
        return _keys.emplace(Keys{.settings = format.Settings()});
    }
}

SaveFile::Keys& SaveFile::KeysOnDisk(const SaveFormat& format) {
    const std::string full = _files.FullPath(_path);
    if (_keys && _keys->settings == format.Settings()) {
        const FileStamp stamp = _files.Disk().Stamp(full);
        if (_keys->stamp == stamp) {
            return *_keys;
        }
        if (HasGone(stamp)) {
            // With its folder, or with the disk that it lay on. The game plays on from what it read or saved, and the
            // next save writes all of it again, so that no key is lost to a file of only those saved since.
            _gone = true;
            _keys->stamp = stamp;
            return *_keys;
        }
    }
    _gone = false;
    _reportedDenied = false;
    Keys keys;
    if (const auto bytes = ReadSoundBytes(Content::Keys, OwnOrNull(format))) {
        if (const auto object = ParseObject(Decode(*bytes, format))) {
            for (const auto& [key, value] : *object->AsObject()) {
                keys.entries.insert_or_assign(key, MakeEntry(key, value));
            }
            OnDisk(keys, format);
        } else {
            // The bytes are the file's, or its spare's where the file could not be put back.
            const bool isFile = _files.FileExists(_path);
            try {
                const std::string aside = MoveAside(isFile ? _path : SpareOf(_path));
                Log::Error("Save file '{}' holds no keys. It is kept as '{}'.", _path, aside);
                _files.Delete(SpareOf(_path));
                _files.Delete(_path);
            } catch (const StorageError& error) {
                Log::Error("Save file '{}' holds no keys. It stays where it is, since it cannot be moved aside ({}).",
                           _path, error.what());
                _damagedInPlace |= isFile;
            }
        }
    }
    keys.settings = format.Settings();
    keys.stamp = _files.Disk().Stamp(full);
    return _keys.emplace(std::move(keys));
}

bool SaveFile::HasGone(const FileStamp& stamp) const {
    return stamp.kind == FileStamp::Kind::Missing && _keys->onDisk && !_files.WasDeleted(_path, _keys->deletions);
}

void SaveFile::OnDisk(Keys& keys, const SaveFormat& format) const {
    keys.onDisk = &format;
    keys.deletions = _files.Deletions();
}

bool SaveFile::WriteIfGone() {
    if (_unsavedFormat || !_keys || !_keys->onDisk) {
        return false;
    }
    try {
        if (!HasGone(_files.Disk().Stamp(_files.FullPath(_path)))) {
            return false;
        }
        WriteKeys(*_keys->onDisk);
    } catch (const StorageError&) {
        // A folder that this user may not look into: the file's own next use tells what became of it.
        return false;
    }
    _gone = false;
    _writtenAgain = false;
    return true;
}

std::string SaveFile::KeysText() const {
    std::string text = "{";
    for (const auto& [key, entry] : _keys->entries) {
        text.append(text.size() > 1 ? "," : "").append(entry.text);
    }
    return text += '}';
}

void SaveFile::WriteKeys(const SaveFormat& format) {
    std::string bytes;
    try {
        bytes = format.Encode(KeysText());
    } catch (const StorageError&) {
        // The change cannot be saved in this form at all: it is forgotten, and the next operation reads the file anew.
        _keys.reset();
        _gone = false;
        _unsavedFormat = nullptr;
        _unsavedText.reset();
        throw;
    }
    // The keys say all that a refused text said, and more.
    _unsavedText.reset();
    if (!Commit(bytes, false, format)) {
        return;
    }
    _writtenAgain |= std::exchange(_gone, false);
    try {
        _keys->stamp = _files.Disk().Stamp(_files.FullPath(_path));
        OnDisk(*_keys, format);
    } catch (const StorageError&) {
        // Saved all the same; only the knowledge of the content is lost.
        _keys.reset();
    }
}

bool SaveFile::Commit(std::string_view bytes, bool renewSpare, const SaveFormat& format) {
    // A refused raw text leaves the need for a fresh spare to the save that gets through, keys or text.
    _renewSpare |= renewSpare;
    try {
        Replace(bytes, _renewSpare);
    } catch (const StorageError& error) {
        // A full or read-only disk: the game goes on with what it has, and a later save or retry writes it.
        if (!_unsavedFormat) {
            Log::Error("Could not save '{}', and will try again: {}", _path, error.what());
        }
        _unsavedFormat = &format;
        return false;
    }
    _renewSpare = false;
    if (std::exchange(_unsavedFormat, nullptr)) {
        Log::Info("Save file '{}' is saved again.", _path);
    }
    return true;
}

std::optional<std::string> SaveFile::ReadSoundBytes(Content content, const SaveFormat* own) {
    _damagedInPlace = false;
    _spareInPlace = false;
    MoveAsideStrangers({SpareOf(_path), HelperPath(_path, "new")}, true);
    const FileStamp stamp = _files.Disk().Stamp(_files.FullPath(_path));
    std::string note;
    if (stamp.kind == FileStamp::Kind::Missing) {
        auto restored = RestoreSpare(content, own, note);
        if (restored || !note.empty()) {
            Log::Error("Save file '{}' is missing.{}", _path, restored ? " Its last good copy is back." : note);
        }
        return restored;
    }
    std::string harm = "is damaged";
    bool denied = false;
    if (stamp.kind != FileStamp::Kind::File || stamp.size > FileSystem::kMaxReadBytes) {
        // Never opened: a pipe would wait for a writer, and a device would never end.
        harm = stamp.kind == FileStamp::Kind::File ? "is too large" : "is not a file";
    } else if (auto bytes = ReadOpenable(_path, harm); bytes && IsSound(*bytes, content, own)) {
        return bytes;
    } else {
        denied = !bytes;
    }
    // Moved rather than copied, since a full disk has no room for a copy, and it is full disks that cut files short.
    std::string kept;
    try {
        kept = fmt::format("It is kept as '{}'", MoveAside(_path));
    } catch (const StorageError& error) {
        // A read-only disk: it stays in the way until the next save can move it.
        kept = fmt::format("It stays where it is, since it cannot be moved aside ({})", error.what());
        _damagedInPlace = true;
    }
    const std::string hint = denied ? " " + AccessHint() : "";
    if (auto restored = RestoreSpare(content, own, note)) {
        Log::Error("Save file '{}' {}. {}, and its last good copy is back.{}", _path, harm, kept, hint);
        return restored;
    }
    Log::Error("Save file '{}' {} and has no good copy. {}.{}{}", _path, harm, kept, hint, note);
    return std::nullopt;
}

std::optional<std::string> SaveFile::ReadOpenable(const std::string& path, std::string& harm) {
    try {
        return _files.ReadText(path);
    } catch (const AccessDenied& error) {
        harm = fmt::format("cannot be opened ({})", error.what());
        return std::nullopt;
    }
}

std::optional<std::string> SaveFile::RestoreSpare(Content content, const SaveFormat* own, std::string& note) {
    const FileStamp spare = _files.Disk().Stamp(_files.FullPath(SpareOf(_path)));
    if (spare.kind != FileStamp::Kind::File) {
        return std::nullopt;
    }
    std::string harm = "is too large";
    std::optional<std::string> bytes;
    bool denied = false;
    if (spare.size <= FileSystem::kMaxReadBytes) {
        harm = "is damaged";
        bytes = ReadOpenable(SpareOf(_path), harm);
        denied = !bytes;
    }
    if (!bytes || !IsSound(*bytes, content, own)) {
        // Kept aside, so that the next save does not replace a copy that the player may yet give back.
        std::string kept;
        try {
            kept = fmt::format("is kept as '{}'", MoveAside(SpareOf(_path)));
        } catch (const StorageError& error) {
            kept = fmt::format("stays where it is, since it cannot be moved aside ({})", error.what());
            _spareInPlace = true;
        }
        note = fmt::format(" Its last good copy {} and {}.{}", harm, kept, denied ? " " + AccessHint() : "");
        return std::nullopt;
    }
    try {
        // Through a draft of its own, so that no other name of what lies under the draft's name changes with it.
        PutInPlace(_files.FullPath(_path), *bytes);
        _needsFlush = true;
    } catch (const StorageError& error) {
        // The game goes on from the copy, which stays the spare, and the file is written at its next save.
        Log::Warning("Save file '{}' cannot be put back from its last good copy yet: {}", _path, error.what());
    }
    return bytes;
}

std::string SaveFile::Decode(std::string_view bytes, const SaveFormat& format) const {
    auto text = format.Decode(bytes);
    if (!text) {
        throw StorageError(fmt::format("Save file '{}' was written with another encryption or password", _path));
    }
    return std::move(*text);
}

std::string SaveFile::MoveAside(const std::string& path) {
    std::string aside = _files.KeepAside(path, _path);
    if (aside.empty()) {
        throw StorageError(fmt::format("Could not keep '{}' aside: it is gone", path));
    }
    return aside;
}

bool SaveFile::MoveAsideStrangers(std::initializer_list<std::string> paths, bool mayStay) {
    bool moved = false;
    for (const std::string& path : paths) {
        const FileStamp::Kind kind = _files.Disk().Stamp(_files.FullPath(path)).kind;
        if (kind == FileStamp::Kind::File || kind == FileStamp::Kind::Missing) {
            continue;
        }
        try {
            const std::string aside = MoveAside(path);
            Log::Error("'{}' is not a file, and the save file '{}' cannot use it. It is kept as '{}'.", path, _path,
                       aside);
            moved = true;
            _reportedStuck = false;
        } catch (const StorageError& error) {
            if (!mayStay) {
                throw;
            }
            // A read-only disk: the next save that gets through moves it.
            if (!std::exchange(_reportedStuck, true)) {
                Log::Error(
                    "'{}' is not a file, and the save file '{}' cannot use it. It stays where it is, since it "
                    "cannot be moved aside ({}).",
                    path, _path, error.what());
            }
        }
    }
    return moved;
}

void SaveFile::Replace(std::string_view bytes, bool renewSpare) {
    try {
        ReplaceOnce(bytes, renewSpare);
    } catch (const StorageError&) {
        // Nothing is ever written through a link, or into a folder, a pipe or a device that took one of the names,
        // since the disk refuses that. Once they are out of the way, the save may well get through.
        if (!MoveAsideStrangers({_path, SpareOf(_path), HelperPath(_path, "new")}, false)) {
            throw;
        }
        ReplaceOnce(bytes, renewSpare);
    }
}

void SaveFile::ReplaceOnce(std::string_view bytes, bool renewSpare) {
    FileSystem& disk = _files.Disk();
    const std::string file = _files.FullPath(_path);
    const std::string spare = SpareOf(file);
    const std::string staged = HelperPath(file, "new");
    if (_movedFrom) {
        // Else the file would stay behind under the name that it had.
        const std::string old = _files.FullPath(*_movedFrom);
        if (disk.Stamp(old).kind == FileStamp::Kind::File && disk.Stamp(file).kind == FileStamp::Kind::Missing) {
            KeepAsideTheSpareOf(_path);
            disk.Rename(old, file);
            if (disk.Stamp(SpareOf(old)).kind == FileStamp::Kind::File) {
                disk.Rename(SpareOf(old), spare);
            }
        }
        _movedFrom.reset();
    }
    if (_damagedInPlace) {
        // Else the swap below would make the damaged file the spare.
        if (disk.Stamp(file).kind != FileStamp::Kind::Missing) {
            Log::Info("Save file '{}', which the game could not use when it read it, is now kept as '{}'.", _path,
                      MoveAside(_path));
        }
        _damagedInPlace = false;
    }
    if (_spareInPlace) {
        // Else this save would write over a copy that the player may yet give back.
        if (disk.Stamp(spare).kind != FileStamp::Kind::Missing) {
            Log::Info("Save file '{}' has its last good copy, which the game could not use, now kept as '{}'.", _path,
                      MoveAside(SpareOf(_path)));
        }
        _spareInPlace = false;
    }
    const FileStamp::Kind existing = disk.Stamp(file).kind;
    if (existing == FileStamp::Kind::Missing) {
        _files.CreateFolder(FolderOf(_path));
    }
    // A spare without a file stands for a lost file, so a first save must not leave one if it fails.
    std::string draft = staged;
    bool swapped = false;
    try {
        if (existing == FileStamp::Kind::File) {
            draft = WriteSpare(spare, staged, bytes);
        } else {
            WriteDraft(staged, bytes);
        }
        swapped = existing == FileStamp::Kind::File && disk.Swap(draft, file);
        if (!swapped) {
            disk.Rename(draft, file);
        }
    } catch (const StorageError&) {
        ClearDraft(staged);
        throw;
    }
    _needsFlush = true;

    // The save has happened: what follows must not make it look failed.
    try {
        if (swapped && draft == staged) {
            // The old content, now under the draft's name, becomes the spare in place of the one that was in the way.
            disk.Rename(staged, spare);
        }
        if (renewSpare || !swapped) {
            if (WriteSpare(spare, staged, bytes) == staged) {
                disk.Rename(staged, spare);
            }
        }
    } catch (const StorageError& error) {
        Log::Warning("Save file '{}' has no fresh spare copy: {}", _path, error.what());
    }
}

std::string SaveFile::WriteSpare(const std::string& spare, const std::string& draft, std::string_view bytes) {
    const FileStamp stamp = _files.Disk().Stamp(spare);
    // Writing a hard link in place would change the other names' content too: a backup, or the file itself.
    if (stamp.kind != FileStamp::Kind::File || stamp.links <= 1) {
        try {
            _files.Disk().Write(spare, bytes);
            return spare;
        } catch (const AccessDenied&) { // NOLINT(bugprone-empty-catch)
            // Its owner or mode forbids writing it, where the folder may well let it be replaced.
        }
    }
    WriteDraft(draft, bytes);
    return draft;
}

void SaveFile::PutInPlace(const std::string& file, std::string_view bytes) {
    const std::string draft = HelperPath(file, "new");
    try {
        WriteDraft(draft, bytes);
        _files.Disk().Rename(draft, file);
    } catch (const StorageError&) {
        ClearDraft(draft);
        throw;
    }
}

void SaveFile::ClearDraft(const std::string& draft) {
    // A full disk must not fill up with the drafts of the saves that it refused.
    try {
        if (_files.Disk().Stamp(draft).kind == FileStamp::Kind::File) {
            _files.Disk().Remove(draft);
        }
    } catch (const StorageError&) { // NOLINT(bugprone-empty-catch)
        // The failure that matters is the first.
    }
}

void SaveFile::WriteDraft(const std::string& draft, std::string_view bytes) {
    FileSystem& disk = _files.Disk();
    // The draft is this file's own scratch: one with other names, or one that may not be written, is cleared rather
    // than written.
    if (const FileStamp stamp = disk.Stamp(draft); stamp.kind == FileStamp::Kind::File && stamp.links > 1) {
        disk.Remove(draft);
    }
    try {
        disk.Write(draft, bytes);
    } catch (const AccessDenied&) {
        if (disk.Stamp(draft).kind != FileStamp::Kind::File) {
            throw;
        }
        disk.Remove(draft);
        disk.Write(draft, bytes);
    }
}

} // namespace Engine
