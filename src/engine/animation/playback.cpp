/*
 * Turns a stack of overlapping states into one weighted pose per step. A step may take one
 * transition, then advances the fades, then walks from the newest state to the oldest, sharing out
 * the weight and moving each clip on. Only the newest state gives cues and is asked for
 * transitions.
 */
#include "engine/animation/playback.h"

#include <algorithm>

namespace Engine {
namespace {

/// Frame times do not add up exactly; a moment this many rounds away counts as reached.
constexpr double kTolerance = 1e-5;

} // namespace

Playback::Playback(const AnimatorController& controller) : _controller(&controller) {
    Enter(0, 0);
}

void Playback::Enter(std::size_t state, float fadeSeconds, double rounds) {
    if (fadeSeconds <= 0) {
        _playing.clear();
    }
    // A state that enters an empty stack gets a full share, so the oldest takes whatever weight
    // the newer ones leave.
    _playing.push_back({state, rounds, fadeSeconds, _playing.empty() ? 1.f : 0.f});
    // Starting just short of the entry point puts a cue at that very moment into the first span.
    _heardUpTo = rounds - kTolerance;
    _mayLeave = true;
}

bool Playback::Step(float seconds, AnimatorParameters& parameters, std::span<Vec4> pose, std::vector<Clip::Cue>& cues) {
    if (_mayLeave) {
        TakeDueTransition(parameters);
    }
    AdvanceFades(seconds);

    bool moves = _mayLeave || _playing.size() > 1;
    float weightLeft = 1;
    for (auto playing = _playing.rbegin(); playing != _playing.rend(); ++playing) {
        const AnimatorState& state = _controller->StateAt(playing->state);
        const AnimatorState::Mix mix = state.MixFor(parameters);
        playing->rounds += seconds * state.SpeedFor(parameters) / mix.Length();

        const float weight = weightLeft * Evaluate(Ease::InOutQuad, playing->fadeShare);
        // With eased shares of 0.5, 0.5 and 1 from newest to oldest, the weights are 0.5, 0.25 and
        // 0.25, which add up to 1.
        weightLeft -= weight;
        mix.AddTo(pose, playing->rounds, weight);

        if (playing == _playing.rbegin()) {
            const double reached = playing->rounds + kTolerance;
            mix.main->CollectCues(std::exchange(_heardUpTo, reached), reached, cues);
            moves = moves || !mix.IsStillAfter(playing->rounds);
        }
    }
    return moves;
}

void Playback::TakeDueTransition(AnimatorParameters& parameters) {
    const Playing current = _playing.back();
    const double reached = current.rounds + kTolerance;
    if (const AnimatorTransition* transition = _controller->FindDue(current.state, reached, parameters)) {
        transition->UseTriggers(parameters);
        Enter(transition->Destination(), transition->FadeSeconds());
    } else {
        // Once false, the search is skipped until `NoticeParameters` or `Enter` sets it again.
        _mayLeave = _controller->HasExitTimeAfter(current.state, reached);
    }
}

void Playback::AdvanceFades(float seconds) {
    // The newest state with a full share hides all before it, so they go and it becomes the
    // oldest. No fade time here is zero, as `Enter` clears the stack for those.
    for (std::size_t i = _playing.size() - 1; i > 0; --i) {
        Playing& playing = _playing[i];
        playing.fadeShare = std::min(1.f, playing.fadeShare + seconds / playing.fadeSeconds);
        if (playing.fadeShare == 1) {
            _playing.erase(_playing.begin(), _playing.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

} // namespace Engine
