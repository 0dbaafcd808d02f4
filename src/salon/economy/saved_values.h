#pragma once

#include <string_view>

#include "engine/storage/save_store.h"

// The salon reads everything that it has saved through these, so that no saved value can stop it.
namespace Game::Orchidia {

/// Logs a saved value that is not what its key should hold, and deletes it.
void DiscardSaved(std::string_view key, const Engine::JsonError& error);

/// The saved value, or `fallback` when there is none. One of another type is discarded.
template <class T>
T LoadSaved(std::string_view key, T fallback) {
    const auto saved = Engine::SaveStore::Current().Load(key, Engine::Json());
    try {
        return saved.IsNull() ? fallback : Engine::FromJson<T>(saved);
    } catch (const Engine::JsonError& error) {
        DiscardSaved(key, error);
        return fallback;
    }
}

/// A saved amount, level or index, brought into a range in which sums of them cannot overflow: never negative.
int LoadCount(std::string_view key, int fallback = 0);

} // namespace Game::Orchidia
