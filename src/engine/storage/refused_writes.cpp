#include "engine/storage/refused_writes.h"

#include "engine/core/app.h"

namespace Engine {

RefusedWrites::RefusedWrites(App& app) : _app(app) {
    const auto retry = [this] { Retry(); };
    app.onPause.Connect(app, retry);
    app.onQuit.Connect(app, retry);
    app.On(Phase::EndOfFrame, [this, lastTry = 0.0]() mutable {
        constexpr double kRetrySeconds = 1;
        if (const double now = _app.Clock().realTime; now - lastTry >= kRetrySeconds && !_texts.empty()) {
            lastTry = now;
            Retry();
        }
    });
}

bool RefusedWrites::Write(const std::string& path, std::string text) {
    Files& files = _app.Get<Files>();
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
    if (_texts.empty() && std::exchange(_failing, false)) {
        OnResumed();
    }
    OnWritten(path);
    return true;
}

const std::string* RefusedWrites::Waiting(const std::string& path) const {
    const auto text = _texts.find(path);
    return text == _texts.end() ? nullptr : &text->second;
}

SetAside RefusedWrites::SetAsideDamaged(const std::string& path, const StorageError* readError) {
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
    _damagedInPlace.clear();
}

void RefusedWrites::Retry() {
    for (auto& [path, text] : std::map(_texts)) {
        Write(path, std::move(text));
    }
}

} // namespace Engine
