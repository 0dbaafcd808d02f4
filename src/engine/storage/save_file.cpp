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
    const auto bytes = ReadSoundBytes(Content::Text);
    if (!bytes) {
        throw StorageError(fmt::format("There is no save file '{}'", _path));
    }
    return Decode(*bytes, format);
}

void SaveFile::WriteText(std::string text, const SaveFormat& format) {
    _keys.reset();
    ReadSoundBytes(Content::Text); // keeps a damaged file aside
    // The text may be going from plain to encrypted, and the plain form must not stay behind as the spare.
    Replace(format.Encode(std::move(text)), true);
}

void SaveFile::MoveTo(std::string_view path) {
    const std::string from = _files.FullPath(_path);
    const std::string to = _files.FullPath(path);
    FileSystem& disk = _files.Disk();
    if (_files.FileExists(path)) {
        throw StorageError(fmt::format("Could not rename '{}': '{}' exists", _path, path));
    }
    disk.MakeFolders(FolderOf(to));
    disk.Remove(SpareOf(to));
    disk.Rename(from, to);
    if (_files.FileExists(SpareOf(_path))) {
        disk.Rename(SpareOf(from), SpareOf(to));
    }
}

void SaveFile::Flush() {
    if (_needsFlush) {
        // Until the system has recorded the last swap, either of the two may come up as the file.
        for (const std::string& path : {_path, SpareOf(_path)}) {
            if (_files.FileExists(path)) {
                _files.Disk().Sync(_files.FullPath(path));
            }
        }
        _needsFlush = false;
    }
}

SaveFile::Entry SaveFile::MakeEntry(std::string_view key, Json value) {
    std::string text = Json(key).Dump() + ':' + value.Dump();
    return {std::move(value), std::move(text)};
}

bool SaveFile::IsSound(std::string_view bytes, Content content) {
    if (SaveFormat::IsBinary(bytes)) {
        return SaveFormat::IsSoundlyEncrypted(bytes);
    }
    return content == Content::Text || ParseObject(bytes);
}

SaveFile::Keys& SaveFile::CurrentKeys(const SaveFormat& format) {
    const std::string full = _files.FullPath(_path);
    if (_keys && _keys->settings == format.Settings() && _keys->stamp == _files.Disk().Stamp(full)) {
        return *_keys;
    }
    Keys keys;
    if (const auto bytes = ReadSoundBytes(Content::Keys)) {
        if (const auto object = ParseObject(Decode(*bytes, format))) {
            for (const auto& [key, value] : *object->AsObject()) {
                keys.entries.insert_or_assign(key, MakeEntry(key, value));
            }
        } else {
            Log::Error("Save file '{}' holds no keys. It is kept as '{}'.", _path, KeepAside(*bytes));
            _files.Delete(SpareOf(_path));
            _files.Delete(_path);
        }
    }
    keys.settings = format.Settings();
    keys.stamp = _files.Disk().Stamp(full);
    return _keys.emplace(std::move(keys));
}

void SaveFile::WriteKeys(const SaveFormat& format) {
    // Should the write fail, the change is forgotten with the rest, and the next operation reads the file anew.
    Keys keys = *std::exchange(_keys, std::nullopt);
    std::string text = "{";
    for (const auto& [key, entry] : keys.entries) {
        text.append(text.size() > 1 ? "," : "").append(entry.text);
    }
    Replace(format.Encode(std::move(text += '}')), false);
    try {
        keys.stamp = _files.Disk().Stamp(_files.FullPath(_path));
        _keys = std::move(keys);
    } catch (const StorageError&) { // NOLINT(bugprone-empty-catch)
        // Saved all the same; only the knowledge of the content is lost.
    }
}

std::optional<std::string> SaveFile::ReadSoundBytes(Content content) {
    if (!_files.FileExists(_path)) {
        auto restored = RestoreSpare(content);
        if (restored) {
            Log::Error("Save file '{}' is missing. Its last good copy is back.", _path);
        }
        return restored;
    }
    std::string bytes = _files.ReadText(_path);
    if (IsSound(bytes, content)) {
        return bytes;
    }
    const std::string aside = KeepAside(bytes);
    if (auto restored = RestoreSpare(content)) {
        Log::Error("Save file '{}' is damaged. It is kept as '{}', and its last good copy is back.", _path, aside);
        return restored;
    }
    _files.Delete(_path);
    Log::Error("Save file '{}' is damaged and has no good copy. It is kept as '{}'.", _path, aside);
    return std::nullopt;
}

std::optional<std::string> SaveFile::RestoreSpare(Content content) {
    if (!_files.FileExists(SpareOf(_path))) {
        return std::nullopt;
    }
    std::string bytes = _files.ReadText(SpareOf(_path));
    if (!IsSound(bytes, content)) {
        return std::nullopt;
    }
    _files.WriteText(_path, bytes);
    return bytes;
}

std::string SaveFile::Decode(std::string_view bytes, const SaveFormat& format) const {
    auto text = format.Decode(bytes);
    if (!text) {
        throw StorageError(fmt::format("Save file '{}' was written with another encryption or password", _path));
    }
    return std::move(*text);
}

std::string SaveFile::KeepAside(std::string_view bytes) {
    for (int number = 1;; ++number) {
        std::string aside = HelperPath(_path, fmt::format("damaged-{}", number));
        if (!_files.FileExists(aside)) {
            _files.WriteText(aside, bytes);
            return aside;
        }
    }
}

void SaveFile::Replace(std::string_view bytes, bool renewSpare) {
    FileSystem& disk = _files.Disk();
    const std::string file = _files.FullPath(_path);
    const std::string spare = SpareOf(file);
    const FileStamp::Kind existing = disk.Stamp(file).kind;
    if (existing == FileStamp::Kind::Missing) {
        disk.MakeFolders(FolderOf(file));
    }
    // A spare without a file stands for a lost file, so a first save must not leave one if it fails.
    const std::string draft = existing == FileStamp::Kind::File ? spare : HelperPath(file, "new");
    disk.Write(draft, bytes);
    const bool swapped = existing == FileStamp::Kind::File && disk.Swap(spare, file);
    if (!swapped) {
        disk.Rename(draft, file);
    }
    _needsFlush = true;

    // The save has happened: what follows must not make it look failed.
    if (renewSpare || !swapped) {
        try {
            disk.Write(spare, bytes);
        } catch (const StorageError& error) {
            Log::Warning("Save file '{}' has no fresh spare copy: {}", _path, error.what());
        }
    }
}

} // namespace Engine
