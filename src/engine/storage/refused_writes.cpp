/*
 * Keeps three records by path: texts waiting for the disk, the last known text of each file, and
 * damaged files still in place. Put is the one way to the disk: success moves a text from waiting
 * to known, and failure leaves it waiting. Write and Retry go through Put, then look for files
 * that have gone and put those back from their known text.
 */
#include "engine/storage/refused_writes.h"

#include <algorithm>

#include "engine/core/app.h"

namespace Engine {

RefusedWrites::RefusedWrites(App& app) : _app(app) {
    const auto retry = [this] { Retry(); };
    app.onPause.Connect(app, retry);
    app.onQuit.Connect(app, retry);
    // The time moves on only with a try made here. After one at 5.0, a text refused at 9.2 is
    // tried at the next end of frame, and then not for another second.
    app.On(Phase::EndOfFrame, [this, lastTry = 0.0]() mutable {
        constexpr double kRetrySeconds = 1;
        if (const double now = _app.Clock().realTime; now - lastTry >= kRetrySeconds && !_texts.empty()) {
            lastTry = now;
            Retry();
        }
    });
}

bool RefusedWrites::Write(const std::string& path, std::string text) {
    std::vector<std::string> gone;
    // Asked before Put, which brings the file back and so hides that it had gone.
    if (HasGone(path)) {
        gone.push_back(path);
    }
    const bool written = Put(path, std::move(text));
    WriteGone(std::move(gone));
    return written;
}

void RefusedWrites::Read(const std::string& path, std::string text) {
    _known.insert_or_assign(path, Known{std::move(text), _app.Get<Files>().Deletions()});
}

bool RefusedWrites::Put(const std::string& path, std::string text) {
    Files& files = _app.Get<Files>();
    // Moving the damaged file is inside the try: if that throws, nothing is written over it, its
    // mark stays, and the text waits.
    try {
        if (_damagedInPlace.contains(path)) {
            if (const std::string aside = files.KeepAside(path); !aside.empty()) {
                OnKeptAside(path, aside);
            }
            _damagedInPlace.erase(path);
        }
        files.WriteText(path, text);
    } catch (const StorageError& error) {
        _texts.insert_or_assign(path, std::move(text));
        if (!std::exchange(_failing, true)) {
            OnRefused(error);
        }
        return false;
    }
    _texts.erase(path);
    Read(path, std::move(text));
    // With two texts waiting, the first to get through reports nothing; the second does.
    if (_texts.empty() && std::exchange(_failing, false)) {
        OnResumed();
    }
    OnWritten(path);
    return true;
}

bool RefusedWrites::HasGone(const std::string& path) const {
    const auto known = _known.find(path);
    if (known == _known.end() || _texts.contains(path)) {
        return false;
    }
    const Files& files = _app.Get<Files>();
    try {
        return files.Disk().Stamp(files.FullPath(path)).kind == FileStamp::Kind::Missing &&
               !files.WasDeleted(path, known->second.deletions);
    } catch (const StorageError&) {
        // A folder that this user may not look into: the file's own next read or write tells what became of it.
        return false;
    }
}

void RefusedWrites::WriteGone(std::vector<std::string> reported) {
    std::vector<std::string> gone;
    for (const auto& [path, known] : _known) {
        if (HasGone(path)) {
            gone.push_back(path);
        }
    }
    for (const std::string& path : gone) {
        // One that the disk refuses waits as any refused write does.
        Put(path, _known.at(path).text);
    }
    reported.insert(reported.end(), gone.begin(), gone.end());
    // A file that was refused again is reported too, but now waits in _texts, so HasGone passes
    // over it next time.
    if (!reported.empty()) {
        std::ranges::sort(reported);
        OnWrittenAgain(reported);
    }
}

// The pointer leads into the maps, so use it before the next write, read or clear.
const std::string* RefusedWrites::Standing(const std::string& path) const {
    if (const auto text = _texts.find(path); text != _texts.end()) {
        return &text->second;
    }
    return HasGone(path) ? &_known.at(path).text : nullptr;
}

SetAside RefusedWrites::SetAsideDamaged(const std::string& path, const StorageError* readError) {
    // What was read of it is no good, or is gone with it.
    _known.erase(path);
    SetAside aside = _app.Get<Files>().SetAsideDamaged(path, readError);
    if (aside.outcome == SetAside::Outcome::InPlace) {
        _damagedInPlace.insert(path);
    } else {
        _damagedInPlace.erase(path);
    }
    return aside;
}

void RefusedWrites::Clear() {
    _texts.clear();
    _known.clear();
    _damagedInPlace.clear();
}

void RefusedWrites::Retry() {
    // Loops over a copy, since Put erases from _texts.
    for (auto& [path, text] : std::map(_texts)) {
        Put(path, std::move(text));
    }
    WriteGone({});
}

} // namespace Engine
