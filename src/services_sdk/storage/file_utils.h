#pragma once

#include "engine/json/records.h"
#include "services_sdk/prelude.h"

namespace TandrilSDK {

enum class FileType { MainFolder, TandrilDataQueue, TandrilId, OpenResponseCache, OfflineSession, FirstInstallTime };
DESCRIBE_ENUM(FileType, MainFolder, TandrilDataQueue, TandrilId, OpenResponseCache, OfflineSession, FirstInstallTime)

/// The SDK's plain JSON files, in its own folder under the data folder. Each is replaced atomically.
namespace FileUtils {

inline constexpr std::string_view kMainFolder = "Tandril";
inline constexpr std::string_view kTandrilDataQueueFile = "TandrilDataQueue.json";
inline constexpr std::string_view kTandrilIdFile = "TandrilId.json";
inline constexpr std::string_view kOpenResponseCacheFile = "OpenResponseCacheFile.json";
inline constexpr std::string_view kOfflineSessionFile = "OfflineSession.dat";
inline constexpr std::string_view kFirstInstallTime = "FirstInstallTime.dat";

/// By `FileType`.
inline constexpr std::array kFileNames = {
    kMainFolder, kTandrilDataQueueFile, kTandrilIdFile, kOpenResponseCacheFile, kOfflineSessionFile, kFirstInstallTime};

/// The folder's full path.
std::string DataFolder();
bool HasDataFolder();
/// Creates the folder, before the first scene.
void OnLoad();
/// True where anything lies under the file's name, and also where a folder that the player may not look into hides
/// whether the file is there.
bool IsFileExists(FileType type);
void DeleteFiles();

/// Empty when the file cannot be read, which is logged. What lies there and still cannot be read (a file that the
/// player may not open, a link, a pipe, a file that is too large) is kept aside as damaged, see `ReportDamaged`, and
/// the warning says how to give it back where the player may not open it. A text that is still waiting to be written is
/// read as the file, and so is what was read or written of a file that went from the disk while the game ran.
std::optional<std::string> ReadText(FileType type);
/// False when the file cannot be written, which is logged once until writes get through again. The text is kept and
/// written every second of real time, when the app pauses and when it quits, until that or a newer write of the file
/// gets through. A quit before there is room loses it.
bool WriteText(FileType type, std::string_view text);
/// Keeps a damaged file aside as the first free `.Name.damaged-N` beside it, never over another, and says where, as a
/// sentence for the log. One that the disk will not let be moved stays where it is, and no write replaces it until it
/// has been moved.
std::string MoveAside(FileType type);
/// Says in one warning that the file `harm`, such as "is damaged", and where it is kept: see `MoveAside`.
void ReportDamaged(FileType type, std::string_view harm);

/// Empty when the file cannot be read. Throws `JsonError` when it holds anything but a `T`, once the file has been
/// kept aside.
template <class T>
std::optional<T> ReadFromFile(FileType type) {
    const auto text = ReadText(type);
    if (!text) {
        return std::nullopt;
    }
    try {
        return FromJsonText<T>(*text);
    } catch (const JsonError&) {
        ReportDamaged(type, "is damaged");
        throw;
    }
}

template <class T>
bool SaveToFile(FileType type, const T& data) {
    return WriteText(type, ToJsonText(data));
}

} // namespace FileUtils
} // namespace TandrilSDK
