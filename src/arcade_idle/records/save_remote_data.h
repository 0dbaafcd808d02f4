#pragma once

#include "framework/save/save_data.h"

namespace VeskStudio::ArcadeIdleSystem {

/// Something saved whose values remote configuration may override.
class ISaveRemoteData : public ISaveData {
public:
    virtual void LoadRemoteConfig() = 0;
};

} // namespace VeskStudio::ArcadeIdleSystem
