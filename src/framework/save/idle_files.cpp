#include "framework/save/idle_files.h"

#include "framework/settings/game_settings.h"

namespace VeskStudio::IdleFiles {

std::string GetFilePathBy(Type type, int version) {
    return GameSettings::Current().AppendFilePath(fmt::format("V{}_{}", version, EnumName(type)));
}

} // namespace VeskStudio::IdleFiles
