#pragma once

#include <map>

#include "engine/json/json.h"
#include "engine/storage/files.h"
#include "engine/storage/save_format.h"

namespace Engine {

/// One file of the `SaveStore`, and what is known of its content.
///
/// Beside the file lies a hidden spare. A save overwrites the spare and then swaps the two names in one atomic step,
/// so the file is whole at every instant and the spare is left holding the last good copy. No file is created or
/// deleted and nothing waits for the disk, which keeps a save well inside a frame.
class SaveFile {
public:
    SaveFile(Files& files, std::string path) : _files(files), _path(std::move(path)) {}

    /// Null when there is no such key. Valid until the next operation.
    const Json* Find(std::string_view key, const SaveFormat& format);
    void Set(std::string_view key, Json value, const SaveFormat& format);
    void Erase(std::string_view key, const SaveFormat& format);

    std::string ReadText(const SaveFormat& format);
    void WriteText(std::string text, const SaveFormat& format);

    /// Moves the file, with its spare, to a path that is free.
    void MoveTo(std::string_view path);
    /// Waits until what was saved is on the disk itself.
    void Flush();

private:
    enum class Content { Keys, Text };

    struct Entry {
        Json value;
        /// `"key":value`, so that a save writes out only the value that changed.
        std::string text;
    };

    struct Keys {
        FileStamp stamp;
        SaveSettings settings;
        std::map<std::string, Entry, std::less<>> entries;
    };

    static Entry MakeEntry(std::string_view key, Json value);
    static bool IsSound(std::string_view bytes, Content content);

    Keys& CurrentKeys(const SaveFormat& format);
    void WriteKeys(const SaveFormat& format);
    std::optional<std::string> ReadSoundBytes(Content content);
    /// Puts the spare in the file's place and returns it, if it is sound.
    std::optional<std::string> RestoreSpare(Content content);
    std::string Decode(std::string_view bytes, const SaveFormat& format) const;
    std::string KeepAside(std::string_view bytes);
    void Replace(std::string_view bytes, bool renewSpare);

    Files& _files;
    std::string _path;
    std::optional<Keys> _keys;
    bool _needsFlush = false;
};

} // namespace Engine
