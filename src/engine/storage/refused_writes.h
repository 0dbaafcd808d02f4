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
    /// The text still waiting to be written at `path`, or null.
    const std::string* Waiting(const std::string& path) const;
    /// Keeps a damaged file aside with `Files::SetAsideDamaged`, and remembers one that the disk will not let be moved,
    /// so that no write replaces it until it has been moved.
    SetAside SetAsideDamaged(const std::string& path, const StorageError* readError = nullptr);
    bool IsDamagedInPlace(const std::string& path) const { return _damagedInPlace.contains(path); }
    /// Forgets every waiting text and damaged file, as when the files are deleted.
    void Clear();

protected:
    /// The first refusal since writes last got through.
    virtual void OnRefused(const StorageError& error) = 0;
    /// The first write that gets through after a refusal, once nothing is waiting any more.
    virtual void OnResumed() = 0;
    /// A damaged file that stayed where it was has now been moved aside, to `aside`.
    virtual void OnKeptAside(const std::string& path, const std::string& aside) = 0;
    virtual void OnWritten(const std::string& /*path*/) {}

private:
    /// Each on its own, since one may fail for a reason of its own, such as a link in its place.
    void Retry();

    App& _app;
    std::map<std::string, std::string> _texts;
    std::set<std::string> _damagedInPlace;
    bool _failing = false;
};

} // namespace Engine
