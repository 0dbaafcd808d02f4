#pragma once

#include "engine/scene/object.h"

namespace Game {

/// Builds the wipe's view under `host` and gives `host` its animator, with the triggers "CircleWipeIn" (closes) and
/// "CircleWipeOut" (opens) and the float "AnimationSpeed". Either takes a second at speed 1. It starts open.
void BuildCircleWipe(Engine::Object& host);

} // namespace Game
