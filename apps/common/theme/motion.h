#pragma once

#include "apps/common/theme/palette.h"
#include "engine/tween/tween.h"
#include "engine/ui/events/pointer_handler.h"
#include "engine/ui/widget.h"

/// Small movements that make a screen feel alive. Each owns the scale or the rotation of its object, and runs in real
/// time, so also while the game is paused.
namespace Game::Theme {

/// Squashes the control of its object while it is pressed.
class PressBounce final : public Component, public IPointerHandler {
private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent&) override { Release(); }
    void OnPointerUp(const PointerEvent&) override { Release(); }
    void OnDisable() override;

    void Release();

    Tween _bounce;
};

/// A movement that starts over whenever its object is shown, and costs nothing while it is hidden.
class Flourish final : public Component {
public:
    enum class Kind {
        /// Springs up to full size, once.
        PopIn,
        /// Swells and shrinks, to draw the eye.
        Pulse,
        /// Turns slowly, as rays behind a prize do.
        Spin,
        /// Rocks from side to side.
        Sway,
    };

    explicit Flourish(Kind kind, float delay = 0) : _kind(kind), _delay(delay) {}

private:
    void OnEnable() override { _tween = Start().After(_delay).InRealTime(); }
    void OnDisable() override { _tween.Kill(); }

    Tween Start();

    Kind _kind;
    float _delay;
    Tween _tween;
};

} // namespace Game::Theme
