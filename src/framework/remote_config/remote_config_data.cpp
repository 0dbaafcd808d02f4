#include "framework/remote_config/remote_config_data.h"

#include "framework/remote_config/remote_config_parser.h"

namespace VeskStudio {

void RemoteConfigData::Initialize(const Json& remotes, std::string_view localJson) {
    Guarded({}, [&] {
        configs = FromJson<RemoteConfig>(remotes);
        configs.buildings = BuildingConfigParser::Instance().Create(remotes);
        configs.characters = CharacterConfigParser::Instance().Create(remotes);
    });
    isReady = true;
    Log::Info("RemoteConfigData is ready.");
    onReady.Raise();
}

} // namespace VeskStudio
