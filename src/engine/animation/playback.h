#pragma once

#include <span>
#include <vector>

#include "engine/animation/animator_controller.h"

namespace Engine {

/// Where one animator is in its controller: the current state, and those that it is still fading from.
class Playback {
public:
    /// `controller` must outlive the playback.
    explicit Playback(const AnimatorController& controller);

    const AnimatorState& CurrentState() const { return _controller->StateAt(_playing.back().state); }

    /// Makes a state the current one, `rounds` into its clip.
    void Enter(std::size_t state, float fadeSeconds, double rounds = 0);

    /// Has the next step look at the transitions again.
    void NoticeParameters() { _mayLeave = true; }

    /// Takes a transition if one is due, lets `seconds` pass, adds the resulting pose to `pose` and appends the cues
    /// that the current state passed. Returns whether later steps can differ while the parameters stay as they are.
    bool Step(float seconds, AnimatorParameters& parameters, std::span<Vec4> pose, std::vector<Clip::Cue>& cues);

private:
    struct Playing {
        std::size_t state;
        double rounds;
        float fadeSeconds;
        float fadeShare; ///< How far it has replaced all those before it.
    };

    void TakeDueTransition(AnimatorParameters& parameters);
    void AdvanceFades(float seconds);

    const AnimatorController* _controller;
    std::vector<Playing> _playing; ///< Oldest first; never empty.
    double _heardUpTo = 0;
    bool _mayLeave = true;
};

} // namespace Engine
