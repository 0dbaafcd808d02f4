#pragma once

#include <string_view>

/// Start-up housekeeping of the save folder.
namespace VeskStudio::SaveFileHandler {

/// The keys of the migration file.
inline constexpr std::string_view kDataKey = "FileVersion";
inline constexpr std::string_view kFileEncryptionDoneKey = "FileEncryptionDone";

/// Runs before the first scene. Makes encryption with the save password the store's default, encrypts what older
/// builds saved in plain form, and gives idle files of version 0 their current names.
/// No failure of the store gets out, and a run that is cut short is finished by the next.
void CheckMigration();

/// Renames a save file.
void ChangeFile(std::string_view oldPath, std::string_view newPath);

} // namespace VeskStudio::SaveFileHandler
