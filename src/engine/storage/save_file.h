#pragma once

#include <initializer_list>
#include <map>

#include "engine/json/json.h"
#include "engine/storage/files.h"
#include "engine/storage/save_format.h"

namespace Engine {

/// One file of the `SaveStore`, and what is known of its content.
///
/// Beside the file lies a hidden spare. A save overwrites the spare and then swaps the two names in one atomic step,
/// so the file is whole at every instant and the spare is left holding the last good copy. No file is created or
/// deleted and nothing waits for the disk, which keeps a save well inside a frame. A spare that may not be written, or
/// that has other names too (a hard link), is never written: a fresh draft takes its place instead.
///
/// Anything but a regular file under the file's, the spare's or the draft's name is reported, moved aside and
/// replaced. So is a file that the app's own settings cannot read, or that this user may not open. A save that the
/// disk refuses, raw text too, keeps its value here, is reported once until a save gets through again, and is written
/// by `Retry`. A read never fails for what the disk refuses to change.
class SaveFile {
public:
    /// `ownSettings` are the app's own: what they cannot read is damaged, where other settings only fail.
    SaveFile(Files& files, std::string path, const SaveSettings& ownSettings)
        : _files(files), _path(std::move(path)), _ownSettings(ownSettings) {}

    /// Null when there is no such key. Valid until the next operation.
    const Json* Find(std::string_view key, const SaveFormat& format);
    void Set(std::string_view key, Json value, const SaveFormat& format);
    void Erase(std::string_view key, const SaveFormat& format);

    std::string ReadText(const SaveFormat& format);
    void WriteText(std::string text, const SaveFormat& format);

    /// Moves the file, with its spare and what waits for the disk, to a path that is free, and goes by that path. What
    /// lies under the new path's spare name is kept aside. Where the disk refuses while changes wait for it, the file
    /// goes by the new path all the same, and takes it on the disk at the save that gets through.
    void MoveTo(std::string path);
    /// Waits until what was saved is on the disk itself. What cannot be opened to be flushed is a warning, and is
    /// flushed at the next call.
    void Flush();

    /// Whether changes are waiting for the disk to take them.
    bool IsUnsaved() const { return _unsavedFormat != nullptr; }
    /// Tries again to write the changes that the disk refused.
    void Retry();

    /// Whether the file has been written again since the last call, after it went from the disk while the game played
    /// (with its folder, or with a disk that was taken out) other than by `Files::Delete`.
    bool TakeWrittenAgain() { return std::exchange(_writtenAgain, false); }
    /// Writes the keys that were read or saved again, if the file has gone from the disk in that way. Says whether it
    /// did. Throws nothing.
    bool WriteIfGone();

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
        /// The format that the keys were last read from the file or written to it in, and `Files::Deletions()` at that
        /// time. Null while they never were.
        const SaveFormat* onDisk = nullptr;
        std::uint64_t deletions = 0;
    };

    static Entry MakeEntry(std::string_view key, Json value);
    /// With `own` settings, sound bytes must also decode under them.
    static bool IsSound(std::string_view bytes, Content content, const SaveFormat* own);

    const SaveFormat* OwnOrNull(const SaveFormat& format) const;
    Keys& CurrentKeys(const SaveFormat& format);
    Keys& KeysOnDisk(const SaveFormat& format);
    /// Whether the keys were on the disk and the file, found as `stamp`, went from it other than by `Files::Delete`.
    bool HasGone(const FileStamp& stamp) const;
    /// Notes that the keys are on the disk.
    void OnDisk(Keys& keys, const SaveFormat& format) const;
    void WriteKeys(const SaveFormat& format);
    std::optional<std::string> ReadSoundBytes(Content content, const SaveFormat* own);
    /// The bytes of a regular file; empty, with the reason in `harm`, when this user may not open it.
    std::optional<std::string> ReadOpenable(const std::string& path, std::string& harm);
    /// Puts the spare in the file's place and returns it, if it is sound. On a disk that refuses the write, the spare
    /// is returned all the same. What became of a spare that could not be opened is added to `note`.
    std::optional<std::string> RestoreSpare(Content content, const SaveFormat* own, std::string& note);
    /// Throws unless `format` is the one of the changes that wait for the disk, if any wait.
    void CheckPendingFormat(const SaveFormat& format) const;
    std::string KeysText() const;
    /// Writes the bytes, or keeps them waiting for the disk in `format`, and says whether they were written.
    bool Commit(std::string_view bytes, bool renewSpare, const SaveFormat& format);
    std::string Decode(std::string_view bytes, const SaveFormat& format) const;
    /// Keeps aside, with a warning, what lies under the spare's name of `path`, which this file is about to take.
    void KeepAsideTheSpareOf(const std::string& path);
    /// Renames what lies at `path` to a free name beside the file, and returns that name.
    std::string MoveAside(const std::string& path);
    /// Moves away, and reports, what lies at one of the paths if it is anything but a regular file. Says whether
    /// anything was moved. What the disk does not let be moved throws, or, when it `mayStay`, is reported once.
    bool MoveAsideStrangers(std::initializer_list<std::string> paths, bool mayStay);
    void Replace(std::string_view bytes, bool renewSpare);
    void ReplaceOnce(std::string_view bytes, bool renewSpare);
    /// Writes the bytes as the spare, in place when the spare allows it, else as a fresh draft. Returns the path
    /// written.
    std::string WriteSpare(const std::string& spare, const std::string& draft, std::string_view bytes);
    /// Writes the bytes to a fresh draft and renames it to `file`, leaving no draft behind when that fails.
    void PutInPlace(const std::string& file, std::string_view bytes);
    /// Removes a draft that a failed save left, if it can.
    void ClearDraft(const std::string& draft);
    /// Writes a draft as a file of its own, never through a hard link.
    void WriteDraft(const std::string& draft, std::string_view bytes);

    Files& _files;
    std::string _path;
    const SaveSettings& _ownSettings;
    std::optional<Keys> _keys;
    /// The format of the changes that the disk refused: those in `_keys`, or `_unsavedText`.
    const SaveFormat* _unsavedFormat = nullptr;
    /// Where the file lies on the disk while a rename that the disk refused waits, with its content, for the next save.
    std::optional<std::string> _movedFrom;
    /// A whole text that the disk refused, which stands for the file's content until it is written.
    std::optional<std::string> _unsavedText;
    bool _needsFlush = false;
    /// A damaged file that the disk would not let be moved aside when it was read.
    bool _damagedInPlace = false;
    /// The same of a spare that was needed and was no good.
    bool _spareInPlace = false;
    /// Whether something in the way that the disk would not let be moved has been reported.
    bool _reportedStuck = false;
    /// Whether a folder that this user may not look into has been reported.
    bool _reportedDenied = false;
    /// Whether the next save must write the spare too, which may hold the file's text in another form.
    bool _renewSpare = false;
    /// Whether the keys stand for a file that went from the disk, until a save writes them again.
    bool _gone = false;
    bool _writtenAgain = false;
};

} // namespace Engine
