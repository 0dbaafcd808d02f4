#pragma once

#include "engine/core/app_definition.h"

namespace TandrilSDK::Samples {

/// The services SDK's demonstration: a splash that starts it, and a screen with a row for each service.
Engine::AppDefinition DefineSdkDemo();

} // namespace TandrilSDK::Samples
