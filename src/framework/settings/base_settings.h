#pragma once

#include "engine/storage/assets.h"
#include "framework/prelude.h"

namespace VeskStudio {

/// Base of the settings assets that are found by their type's name: `GameSettings` is "GameSettings.json".
/// Changes to one last as long as the app runs.
template <class T>
struct BaseSettings {
    /// Throws `AssetError` when the asset is missing or bad.
    static T& Current() { return Assets::Current().Load<T>(TypeName<T>()); }
    /// Null when the asset is missing.
    static T* CurrentOrNull() { return Assets::Current().TryLoad<T>(TypeName<T>()); }
    /// Makes `settings` the asset, in place of any file.
    static T& Provide(T settings = {}) { return Assets::Current().Provide(TypeName<T>(), std::move(settings)); }
};

} // namespace VeskStudio
