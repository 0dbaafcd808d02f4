#pragma once

#include <map>
#include <string>

#include "engine/input/input_source.h"

namespace Host {

/// Fingers and keys that a test or a bot works. The app sees what they do from its next frame on.
class VirtualInput final : public Engine::IInputSource {
public:
    bool hasTouchscreen = true;

    /// Puts the finger down, or moves it there if it already is down.
    void Touch(Engine::Vec2 position, int finger = 0);
    /// Lifts the finger where it is. Does nothing if it is not down.
    void Lift(int finger = 0);
    /// A touch and a lift, which take the app two frames. A finger that is down is lifted first.
    void Tap(Engine::Vec2 position, int finger = 0);
    bool IsTouching(int finger = 0) const { return _fingers.contains(finger); }

    void Press(Engine::Key key) { Send(Engine::InputEvents::KeyStroke{key, true}); }
    void Release(Engine::Key key) { Send(Engine::InputEvents::KeyStroke{key, false}); }
    void Type(std::string text) { Send(Engine::InputEvents::Text{std::move(text)}); }
    /// Any event at all, such as the mouse's.
    void Send(Engine::InputEvent event) { _events.push_back(std::move(event)); }
    /// Forgets the fingers that are down and the events not yet taken.
    void Reset();

    std::vector<Engine::InputEvent> TakeEvents() override;
    bool HasTouchscreen() const override { return hasTouchscreen; }
    void SetTextEntry(bool /*enabled*/) override {}

private:
    std::vector<Engine::InputEvent> _events;
    std::map<int, Engine::Vec2> _fingers;
};

} // namespace Host
