/*
 * Steps animators through a system that lists those awake. Enabling an animator, giving it a
 * controller, playing a state or changing a parameter wakes it. Its step advances the playback,
 * applies the pose through the rig and then sends the clip's events. The playback reports whether
 * more steps are needed; if not, the animator leaves the list until something wakes it again.
 */
#include "engine/animation/animator.h"

#include <vector>

#include "engine/core/app.h"

namespace Engine {
namespace {

/// A damped value this near its goal takes it, so that it comes to rest.
constexpr float kDampingSnap = 1e-4f;

} // namespace

/// Steps the animators that are awake.
class AnimatorSystem {
public:
    explicit AnimatorSystem(App& app) {
        app.On(Phase::Animators, [this] { Update(); });
    }

    void Add(Animator& animator) {
        // The flag keeps an animator that is woken repeatedly from being listed, and so stepped,
        // twice.
        if (!std::exchange(animator._listed, true)) {
            _animators.push_back(animator);
        }
    }

private:
    void Update() {
        const float seconds = Time::Delta();
        // By index: events wake other animators.
        for (std::size_t i = 0; i < _animators.size(); ++i) { // NOLINT(modernize-loop-convert)
            // A plain pointer is taken because a step may add animators, and a reference into the
            // vector would dangle when it grows.
            Animator* animator = _animators[i].Get();
            if (animator && animator->IsAwake() && !Guarded(animator, [&] { animator->Step(seconds); })) {
                animator->SetEnabled(false);
            }
        }
        // Removal waits until the loop is over, so that the indices hold. Clearing `_listed` along
        // with it lets the next wake add the animator again.
        std::erase_if(_animators, [](const Ref<Animator>& animator) {
            if (animator) {
                animator->_listed = animator->IsAwake();
            }
            return !animator || !animator->_listed;
        });
    }

    std::vector<Ref<Animator>> _animators;
};

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

Animator::Animator(AnimatorController controller) {
    SetController(std::move(controller));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _playback.reset();
    _controller = std::move(controller);
    if (_controller) {
        _playback.emplace(*_controller);
    }
    // The old rig stays until the next step, because RenewRig needs it to put the old objects back
    // at rest.
    _rigIsStale = true;
    Wake();
}

void Animator::SetController(AnimatorController controller) {
    SetController(std::make_shared<const AnimatorController>(std::move(controller)));
}

void Animator::SetBool(AnimatorParameter flag, bool value) {
    Set(flag, value ? 1 : 0);
}

void Animator::SetFloat(AnimatorParameter number, float value) {
    Set(number, value);
}

void Animator::SetFloat(AnimatorParameter number, float value, float dampTime, float deltaTime) {
    const float damped = dampTime > 0 ? Lerp(GetFloat(number), value, Damping(1 / dampTime, deltaTime)) : value;
    // From 0.99995 towards 1 the gap is 0.00005, below the snap, so 1 is stored. Later calls then
    // change nothing and let the animator sleep.
    Set(number, std::abs(damped - value) < kDampingSnap ? value : damped);
}

void Animator::SetTrigger(AnimatorParameter trigger) {
    Set(trigger, 1, true);
}

void Animator::ResetAllTriggers() {
    _parameters.ResetTriggers();
}

void Animator::Play(std::string_view state, float rounds) {
    if (!_playback) {
        throw std::logic_error("The animator has no controller");
    }
    _playback->Enter(_controller->IndexOf(state), 0, std::max(0.f, rounds));
    Wake();
}

std::string_view Animator::CurrentState() const {
    return _playback ? std::string_view(_playback->CurrentState().Name()) : "";
}

void Animator::OnEnable() {
    Wake();
}

void Animator::Set(AnimatorParameter parameter, float value, bool isTrigger) {
    // The value is stored even without a controller. Setting the same value again stops here, so
    // doing so every frame does not keep the animator awake.
    if (_parameters.Set(parameter, value, isTrigger) && _playback) {
        _playback->NoticeParameters();
        Wake();
    }
}

void Animator::Wake() {
    // The flag is raised even while the animator is inactive; OnEnable calls this again to get it
    // listed.
    _awake = true;
    if (IsActiveAndEnabled()) {
        App::Current().Get<AnimatorSystem>().Add(*this);
    }
}

void Animator::Step(float seconds) {
    // A loop, since applying the rest pose can switch objects on or off. If code run by that sets
    // another controller, the flag is up again and the rig must be renewed once more.
    while (std::exchange(_rigIsStale, false)) {
        RenewRig();
    }
    if (!_playback) {
        _awake = false;
        return;
    }

    std::vector<Clip::Cue> cues;
    // `_awake` is written before the pose is applied and the events go out, so a wake caused by
    // either is not overwritten.
    _awake = _playback->Step(seconds, _parameters, _rig->BeginPose(), cues);
    _rig->ApplyPose();

    for (const Clip::Cue& cue : cues) {
        // Activity is checked for each cue, as an earlier receiver may have hidden the object.
        if (GetObject().IsActive() && !GetObject().SendMessage(cue.method, AnimationEvent{cue.method, cue.time})) {
            Log::Warning("{}: nothing receives the animation event '{}'", GetObject().Path(), cue.method);
        }
    }
}

void Animator::RenewRig() {
    if (_rig) {
        _rig->BeginPose();
        _rig->ApplyPose();
        _rig.reset();
    }
    if (_controller) {
        _rig.emplace(GetObject(), _controller->Channels());
    }
}

} // namespace Engine
