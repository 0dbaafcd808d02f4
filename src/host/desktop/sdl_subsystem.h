#pragma once

#include <SDL.h>

namespace Host {

/// Keeps a part of SDL running for as long as it lives. False when that part could not be started.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flags) : _flags(flags), _running(SDL_InitSubSystem(flags) == 0) {}
    ~SdlSubsystem() {
        if (_running) {
            SDL_QuitSubSystem(_flags);
        }
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    explicit operator bool() const { return _running; }

private:
    Uint32 _flags;
    bool _running;
};

} // namespace Host
