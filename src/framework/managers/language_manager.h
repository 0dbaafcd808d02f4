#pragma once

#include "framework/singleton/singleton.h"

namespace VeskStudio {

/// The place for a game's translations. The framework itself has none.
class LanguageManager final : public Singleton<LanguageManager> {};

} // namespace VeskStudio
