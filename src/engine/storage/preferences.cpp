/*
 * Hands each call to the app's SaveStore with one file name and the plain settings, so what one
 * method stores the others find; no text is cached here.
 */
#include "engine/storage/preferences.h"

#include "engine/core/app.h"
#include "engine/storage/save_store.h"

namespace Engine {
namespace {

constexpr std::string_view kFile = "Preferences.json";

} // namespace

Preferences& Preferences::Current() {
    return App::Current().Get<Preferences>();
}

Preferences::Preferences(App& app) : _store(app.Get<SaveStore>()) {}

bool Preferences::HasKey(std::string_view key) const {
    return _store.KeyExists(key, kFile, SaveSettings::Plain());
}

// The empty default makes a missing key look like one stored with an empty text; HasKey is there
// for that.
std::string Preferences::GetString(std::string_view key) const {
    return _store.Load(key, std::string(), kFile, SaveSettings::Plain());
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    _store.Save(key, value, kFile, SaveSettings::Plain());
}

void Preferences::DeleteKey(std::string_view key) {
    _store.DeleteKey(key, kFile, SaveSettings::Plain());
}

void Preferences::Flush() {
    _store.Flush();
}

} // namespace Engine
