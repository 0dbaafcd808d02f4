#pragma once

#include "engine/core/routine.h"
#include "services_sdk/remote_config/remote_config_data.h"

namespace TandrilSDK {

/// Starts the registered adapters by their order, one a frame, waiting for those that ask for it. Then it starts the
/// modules without waiting for them, and the ads.
Routine InitAdapters();

/// Starts app rating, and after that frame offline play.
Routine InitModules(RemoteConfigData remoteConfigs);

} // namespace TandrilSDK
