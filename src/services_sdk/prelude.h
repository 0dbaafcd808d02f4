#pragma once

namespace Engine {}

/// The studio's services SDK. A game needs `install.h`, `tandril.h` and `callbacks/tandril_callbacks.h`.
namespace TandrilSDK {

using namespace Engine;

} // namespace TandrilSDK
