#pragma once

#include "engine/json/json.h"

namespace Playtest {

/// Watches an app being played, whoever the player is, and has the app's say in the report. It changes nothing.
class Observer {
public:
    virtual ~Observer() = default;

    /// Called after each frame, from the splash screen on.
    virtual void Watch() {}
    /// Whether the app has been played to its end. Asked after each frame.
    virtual bool IsFinished() const { return false; }
    /// Adds the app's own fields: `report.Set("money", money)`.
    virtual void AddTo(Engine::Json& report) const {}
};

} // namespace Playtest
