// The input is found in place of a plain and of an encrypted save file, and as the text inside a sound encrypted one.

#include <map>

#include "engine/storage/save_format.h"
#include "engine/storage/save_store.h"
#include "tests/fuzz/support/fuzzed_app.h"
#include "tests/fuzz/support/fuzzer.h"

using namespace Engine;
using Fuzz::Require;

namespace {

constexpr std::string_view kFile = SaveStore::kDefaultFile;
constexpr std::string_view kGoodCopy = R"({"good":true})";

SaveStore& StartStore(Fuzz::FuzzedApp& app, const SaveFormat& format) {
    SaveStore& store = app.Start().Get<SaveStore>();
    store.defaultSettings = format.Settings();
    return store;
}

/// A key may hold another type than the one asked for, which is a `StorageError`.
template <class T>
void LoadAs(SaveStore& store, std::string_view key) {
    try {
        store.Load(key, T());
    } catch (const StorageError& error) {
        Require(std::string_view(error.what()).starts_with("Save file"), "the error names the file");
    }
}

void LoadEveryKey(SaveStore& store, const Json& content) {
    for (const auto& [key, value] : *content.AsObject()) {
        Require(store.KeyExists(key), "a save keeps the other keys");
        LoadAs<int>(store, key);
        LoadAs<float>(store, key);
        LoadAs<Color>(store, key);
        LoadAs<std::vector<Vec3>>(store, key);
        LoadAs<std::map<std::string, std::optional<LogLevel>>>(store, key);
    }
}

void Open(std::string_view bytes, const SaveFormat& format) {
    Fuzz::FuzzedApp app;
    app.data.Write(kFile, bytes);
    app.data.Write(HelperPath(kFile, "spare"), format.Encode(std::string(kGoodCopy)));
    try {
        StartStore(app, format).Save("saved", 1);
    } catch (const StorageError&) {
        Require(!format.Decode(bytes), "only a file with other settings is refused");
        Require(app.data.Read(kFile) == bytes, "a refused file is left alone");
        return;
    }

    SaveStore& store = StartStore(app, format);
    Require(store.Load("saved", 0) == 1, "a save is there after a restart");
    if (const auto content = Json::TryParse(format.Decode(bytes).value_or("")); content && content->AsObject()) {
        LoadEveryKey(store, *content);
    } else {
        Require(app.data.Read(HelperPath(kFile, "damaged-1")) == bytes, "a damaged file is kept aside");
        // A whole encrypted file without keys is no damage: it was saved as raw text, and so was its spare.
        Require(store.Load("good", false) || SaveFormat::IsSoundlyEncrypted(bytes),
                "a damaged file is replaced by its last good copy");
    }
}

} // namespace

void Fuzz::Try(std::string_view input) {
    static const SaveFormat kPlain(SaveSettings::Plain());
    static const SaveFormat kEncrypted(SaveSettings::Encrypted("password"));
    Open(input, kPlain);
    Open(input, kEncrypted);
    Open(kEncrypted.Encode(std::string(input)), kEncrypted);
}
