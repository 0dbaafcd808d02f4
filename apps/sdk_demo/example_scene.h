#pragma once

#include "engine/scene/object.h"

namespace TandrilSDK::Samples {

/// A title, the rows in a list that scrolls, the log below them, and the loading page over it all.
void BuildExampleScene(Engine::Object& root);

} // namespace TandrilSDK::Samples
