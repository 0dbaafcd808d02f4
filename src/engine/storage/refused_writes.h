#pragma once

#include <map>
#include <set>

#include "engine/storage/files.h"

namespace Engine {

/// What the disk has refused for a part that keeps its own files under the data folder: the texts that it would not
/// take, and the damaged files that it would not let be moved aside. A refused text is read back as the file, and is
/// written again every second of real time, when the app pauses and when it quits, until that or a newer write of the
/// file gets through; a quit before there is room loses it. A refusal is reported once, and not at every write, until
/// writes get through again.
///
/// What was read or written of each file is kept too. A file that goes from the disk while the app runs (with its
/// folder, deleted or replaced, or with the disk behind a link in the folder's place) other than by `Files::Delete` is
/// read back as the file, and written again from it at the next write of any file and at the next try, and reported
/// once.
///
/// Each part makes its own kind of it, an app service that says in its own words what became of its files.
class RefusedWrites {
public:
    explicit RefusedWrites(App& app);
    RefusedWrites(const RefusedWrites&) = delete;
    RefusedWrites& operator=(const RefusedWrites&) = delete;
    virtual ~RefusedWrites() = default;

    /// Writes the file, after moving it aside if it is damaged. False when the disk refuses, which keeps the text for
    /// the next try.
    bool Write(const std::string& path, std::string text);
    /// Notes what was read of the file, so that it is written again should it go from the disk.
    void Read(const std::string& path, std::string text);
    /// The text that stands for the file until it is written: the one still waiting, or what was read or written of it
    /// where it has gone from the disk. Null where the file on the disk holds it.
    const std::string* Standing(const std::string& path) const;
    /// Keeps a damaged file aside with `Files::SetAsideDamaged`, and remembers one that the disk will not let be moved,
    /// so that no write replaces it until it has been moved.
    SetAside SetAsideDamaged(const std::string& path, const StorageError* readError = nullptr);
    bool IsDamagedInPlace(const std::string& path) const { return _damagedInPlace.contains(path); }
    /// Forgets every waiting text, what was read or written and every damaged file, as when the files are deleted.
    void Clear();

protected:
    /// The first refusal since writes last got through.
    virtual void OnRefused(const StorageError& error) = 0;
    /// The first write that gets through after a refusal, once nothing is waiting any more.
    virtual void OnResumed() = 0;
    /// A damaged file that stayed where it was has now been moved aside, to `aside`.
    virtual void OnKeptAside(const std::string& path, const std::string& aside) = 0;
    virtual void OnWritten(const std::string& /*path*/) {}
    /// Files that went from the disk, and are written again or wait to be.
    virtual void OnWrittenAgain(const std::vector<std::string>& paths) = 0;

private:
    /// What was last read or written of a file, and `Files::Deletions()` at that time.
    struct Known {
        std::string text;
        std::uint64_t deletions = 0;
    };

    /// Each on its own, since one may fail for a reason of its own, such as a link in its place.
    void Retry();
    bool Put(const std::string& path, std::string text);
    /// Whether the file was read or written and went from the disk other than by `Files::Delete`, and waits for no
    /// write.
    bool HasGone(const std::string& path) const;
    /// Writes again the files that have gone, and reports them with those of `reported`, which a write has just put
    /// back.
    void WriteGone(std::vector<std::string> reported);

    App& _app;
    std::map<std::string, std::string> _texts;
    std::map<std::string, Known> _known;
    std::set<std::string> _damagedInPlace;
    bool _failing = false;
};

} // namespace Engine
