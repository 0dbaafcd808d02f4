#pragma once

#include "engine/core/app_definition.h"

namespace TandrilSDK {

/// Adds the SDK to an app. Before the first scene it checks the settings asset "Tandril/Settings" (a missing or bad
/// one stops the app), makes its folder and its dispatcher, and registers the adapters.
/// Nothing is sent before `Tandril::Initialize`.
void Install(Engine::AppDefinition& definition);

} // namespace TandrilSDK
