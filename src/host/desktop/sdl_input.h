#pragma once

#include <SDL.h>

#include "engine/input/input_source.h"

namespace Host {

/// Turns SDL's touch, mouse and keyboard events into the engine's.
class SdlInput final : public Engine::IInputSource {
public:
    /// Ignores events that are not input.
    void Handle(const SDL_Event& event, Engine::Vec2 screenPixels, float pixelsPerPoint);

    std::vector<Engine::InputEvent> TakeEvents() override;
    /// True once a finger has touched it, since many computers list a touch device that nobody uses.
    bool HasTouchscreen() const override { return _touched; }
    void SetTextEntry(bool enabled) override;

private:
    void HandleFinger(const SDL_TouchFingerEvent& event, Engine::InputEvents::Finger::Action action,
                      Engine::Vec2 screenPixels);

    std::vector<Engine::InputEvent> _events;
    bool _touched = false;
};

} // namespace Host
