#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "engine/json/records.h"

namespace Engine {

class App;

/// An asset that is missing or not what it should be. The message names the file, the key and what was expected.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The read-only files that ship with the app. Of its asset folders, the first that holds a file wins.
///
/// A settings asset is a record in the JSON file of its name: `Load<GameSettings>("GameSettings")` reads
/// "GameSettings.json". It is read strictly (see `Strictness`), checked by its `Validate`, and kept for the app's life.
/// A file of more than a few MiB is refused before it is parsed.
class Assets {
public:
    /// The current app's.
    static Assets& Current();

    explicit Assets(App& app);
    explicit Assets(std::vector<std::string> folders) : _folders(std::move(folders)) {}

    /// The full path of a file such as "icons/star.svg"; empty when no folder has it.
    std::optional<std::string> FindFile(std::string_view path) const;
    /// Throws `AssetError` when no folder has it.
    std::string ReadFile(std::string_view path) const;

    /// Null when there is no such asset. Throws `AssetError` for a bad one.
    template <class T>
    T* TryLoad(std::string_view name) {
        auto& asset = _settings[{typeid(T), std::string(name)}];
        if (!asset) {
            ReadJsonFile(name, [&asset](const JsonReader& json) {
                auto loaded = std::make_shared<T>();
                ReadValue(json, *loaded);
                asset = std::move(loaded);
            });
        }
        return static_cast<T*>(asset.get());
    }

    /// Throws `AssetError` for a missing asset too.
    template <class T>
    T& Load(std::string_view name) {
        T* asset = TryLoad<T>(name);
        if (!asset) {
            FailAsMissing(FileOf(name));
        }
        return *asset;
    }

    /// Makes `value` the settings asset of that name, in place of any file. References to it stay valid.
    template <class T>
    T& Provide(std::string_view name, T value = {}) {
        auto& asset = _settings[{typeid(T), std::string(name)}];
        if (!asset) {
            asset = std::make_shared<T>();
        }
        return *static_cast<T*>(asset.get()) = std::move(value);
    }

private:
    static std::string FileOf(std::string_view name) { return std::string(name) + ".json"; }
    void ReadJsonFile(std::string_view name, const std::function<void(const JsonReader&)>& read) const;
    [[noreturn]] void FailAsMissing(std::string_view path) const;

    std::vector<std::string> _folders;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> _settings;
};

} // namespace Engine
