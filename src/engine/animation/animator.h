#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/animator_controller.h"
#include "engine/animation/playback.h"
#include "engine/animation/rig.h"
#include "engine/scene/object.h"

namespace Engine {

/// What a clip's event hands to the method it calls.
struct AnimationEvent {
    std::string method;
    float time = 0; ///< Seconds into the clip.
    /// Empty at first; for a receiver that passes the event on to say whom it concerns.
    Ref<Component> objectParameter = {};
};

/// Plays a controller on its object and the objects below, in game time, after the frame's tweens. While it is disabled
/// or hidden it is paused. While nothing in it moves it costs nothing.
///
/// Parameters need no declaration and read as 0 or false until they are set. They work without a controller too.
class Animator final : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    explicit Animator(AnimatorController controller);

    /// Puts the objects back at rest and starts over in the first state of `controller`. Parameters are kept.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    void SetController(AnimatorController controller);

    void SetBool(AnimatorParameter flag, bool value);
    bool GetBool(AnimatorParameter flag) const { return _parameters.Get(flag) != 0; }

    void SetFloat(AnimatorParameter number, float value);
    /// Moves towards `value` for one step of `deltaTime`. Steps that add up to `dampTime` cover 63 % of the way.
    void SetFloat(AnimatorParameter number, float value, float dampTime, float deltaTime);
    float GetFloat(AnimatorParameter number) const { return _parameters.Get(number); }

    /// A trigger stays set until a transition uses it up or it is reset.
    void SetTrigger(AnimatorParameter trigger);
    void ResetAllTriggers();

    /// Switches to a state without a transition, `rounds` into its clip: 0.5 is half-way.
    void Play(std::string_view state, float rounds = 0);
    /// The state entered last, also while it is still fading in; empty without a controller.
    std::string_view CurrentState() const;

    /// Whether the next frame will spend time on it.
    bool IsAwake() const { return _awake && IsActiveAndEnabled(); }

    void OnEnable() override;

private:
    friend class AnimatorSystem;

    void Set(AnimatorParameter parameter, float value, bool isTrigger = false);
    void Wake();
    void Step(float seconds);
    void RenewRig();

    std::shared_ptr<const AnimatorController> _controller;
    AnimatorParameters _parameters;
    std::optional<Playback> _playback;
    std::optional<Rig> _rig;
    bool _rigIsStale = true; ///< It is made at the first step, when the objects are whole and in place.
    bool _awake = false;
    bool _listed = false; ///< With the system, which drops it in the frame after it fell asleep.
};

} // namespace Engine
