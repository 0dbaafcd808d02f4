#pragma once

#include <string>
#include <string_view>

namespace Engine {

class App;
class SaveStore;

/// Small texts by key, in one plain file of the data folder, kept as the `SaveStore` keeps its files. A change is
/// written at once; one that the disk refuses waits and is tried again, and what cannot be read at all throws
/// `StorageError`.
class Preferences {
public:
    /// The current app's.
    static Preferences& Current();

    explicit Preferences(App& app);

    bool HasKey(std::string_view key) const;
    /// Empty when there is no such key.
    std::string GetString(std::string_view key) const;
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    /// Waits until the changes are on the disk itself.
    void Flush();

private:
    SaveStore& _store;
};

} // namespace Engine
