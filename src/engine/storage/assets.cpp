/*
 * Finds shipped files by trying the asset folders in order, and reads them whole, as raw bytes or
 * as strictly read JSON. The two readers treat absence differently: ReadFile throws, while
 * ReadJsonFile returns without calling back, which TryLoad turns into null and Load into an error.
 */
#include "engine/storage/assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/app.h"

namespace Engine {
namespace {

/// Of a settings asset. The largest that ships is a few kilobytes; this bound keeps a damaged or padded one from
/// costing the game hundreds of megabytes before its first key is checked.
constexpr std::uintmax_t kMostJsonFileBytes = std::uintmax_t{4} << 20;

} // namespace

Assets& Assets::Current() {
    return App::Current().Get<Assets>();
}

Assets::Assets(App& app) : Assets(app.Options().assetFolders) {}

std::optional<std::string> Assets::FindFile(std::string_view path) const {
    for (const std::string& folder : _folders) {
        std::string full = fmt::format("{}/{}", folder, path);
        // With an error code, a folder that is missing or cannot be searched does not throw, and
        // the search moves on to the next.
        if (std::error_code error; std::filesystem::is_regular_file(full, error)) {
            return full;
        }
    }
    return std::nullopt;
}

std::string Assets::ReadFile(std::string_view path) const {
    const auto full = FindFile(path);
    if (!full) {
        FailAsMissing(path);
    }
    std::ifstream file(*full, std::ios::binary);
    if (!file) {
        throw AssetError(fmt::format("{}: the file cannot be read", *full));
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void Assets::ReadJsonFile(std::string_view name, const std::function<void(const JsonReader&)>& read) const {
    if (const auto full = FindFile(FileOf(name))) {
        std::error_code error;
        // A file of exactly 4 MiB still passes. When the size cannot be told, the load goes on to
        // ReadFile.
        if (const auto size = std::filesystem::file_size(*full, error); !error && size > kMostJsonFileBytes) {
            throw AssetError(fmt::format("{}: expected a file of at most {} MiB, found {} bytes", *full,
                                         kMostJsonFileBytes >> 20, size));
        }
        try {
            // The callback runs inside the try as well, so a JsonError from parsing or from
            // reading the record gains the file's path.
            read(JsonReader(Json::Parse(ReadFile(FileOf(name))), Strictness::Strict));
        } catch (const JsonError& error) {
            throw AssetError(fmt::format("{}: {}", *full, error.what()));
        }
    }
}

void Assets::FailAsMissing(std::string_view path) const {
    throw AssetError(fmt::format("{}: no such asset in {}", path, fmt::join(_folders, ", ")));
}

} // namespace Engine
