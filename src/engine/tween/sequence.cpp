/*
 * Plays tweens on a shared time line. `Sequence` is the handle that passes additions on to a
 * `SequenceTimeline`, itself a `Timeline`, which keeps its steps sorted by start. `Apply` turns
 * progress into a moment and seeks the steps it touches, in order of start when time moves forward
 * and in the opposite order when it moves back. The moment shown last decides the direction and
 * which steps are affected.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

class SequenceTimeline final : public Timeline {
public:
    explicit SequenceTimeline(Owner owner) : Timeline(owner, 0, Ease::Linear) {}

    void Append(std::shared_ptr<Timeline> timeline) {
        // Must be read before `Join` lengthens the sequence: after a tween of 0.15 seconds, the
        // next starts at 0.15.
        _lastAppendedAt = timing.duration;
        Join(std::move(timeline));
    }

    void Join(std::shared_ptr<Timeline> timeline) { Insert(_lastAppendedAt, std::move(timeline)); }

    void Insert(float seconds, std::shared_ptr<Timeline> timeline) {
        if (!timeline) {
            return;
        }
        // An endless tween has -1 cycles, so its `Length` could not give the step an end. The test
        // comes before `Nest`, which leaves a refused tween unmarked.
        if (timeline->timing.cycles == kEndless || timeline->IsNested() || timeline.get() == this) {
            throw std::invalid_argument("A sequence takes only tweens that end and that are in no sequence yet");
        }
        timeline->Nest();
        // Delay and cycles are fixed into the step here: inserted at 0.5 with delay 0.2 and two
        // cycles of 0.3, it runs from 0.7 to 1.3. Changing them afterwards does not move it.
        const float start = seconds + timeline->timing.delay;
        const float end = start + timeline->Length();
        timing.duration = std::max(timing.duration, end);
        _steps.insert(std::ranges::upper_bound(_steps, start, {}, &Step::start), {start, end, std::move(timeline)});
    }

    void KillWhere(const std::function<bool(const Timeline&)>& matches) override {
        Timeline::KillWhere(matches);
        for (const Step& step : _steps) {
            step.timeline->KillWhere(matches);
        }
    }

private:
    struct Step {
        float start;
        float end;
        std::shared_ptr<Timeline> timeline;
    };

    void Apply(float progress) override {
        // An ease may overshoot, but the time line has nothing before its start or after its end.
        const double time = std::clamp(progress, 0.f, 1.f) * timing.duration;
        if (time >= _time) {
            PlayForward(time);
        } else {
            PlayBackward(time);
        }
        // Set only after playing, since both loops compare with the previous moment.
        _time = time;
    }

    // Both loops go by index: a step's callback may add steps.
    void PlayForward(double time) {
        for (std::size_t i = 0; i < _steps.size() && time + kTolerance >= _steps[i].start && !IsKilled(); ++i) {
            // A finished step is left alone, or it would overwrite later ones. `IsDone` still lets
            // in a step without length, whose end is not beyond `_time`.
            if (_time < _steps[i].end || !_steps[i].timeline->IsDone()) {
                Seek(_steps[i], time);
            }
        }
    }

    void PlayBackward(double time) {
        for (std::size_t i = _steps.size(); i-- > 0 && !IsKilled();) {
            // Takes the steps that overlap the stretch being undone. Going from 2 to 1, a step
            // from 1.5 to 1.8 is sought at 0, its beginning.
            if (time < _steps[i].end && _time >= _steps[i].start) {
                Seek(_steps[i], time);
            }
        }
    }

    static void Seek(const Step& step, double time) {
        // Late in a long sequence, a float is too coarse for `end - start` to give the step's length back.
        step.timeline->Seek(time >= step.end ? step.timeline->Length() : std::max(0.0, time - step.start));
    }

    void ApplyBeginning() override {
        // Latest first, so that where steps share a property the earliest one's start value is
        // written last and stays.
        for (std::size_t i = _steps.size(); i-- > 0;) {
            _steps[i].timeline->Rewind();
        }
        _time = 0;
    }

    std::vector<Step> _steps; ///< By start; among equals, as they were added.
    float _lastAppendedAt = 0;
    double _time = 0;
};

} // namespace

Sequence::Sequence(Owner owner) : Tween(std::make_shared<SequenceTimeline>(owner)) {}

// When no timeline can be locked, nothing is added and the chain simply goes on.
Sequence Sequence::Append(const Tween& tween) const {
    if (const auto sequence = Lock<SequenceTimeline>()) {
        sequence->Append(tween.Lock());
    }
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (const auto sequence = Lock<SequenceTimeline>()) {
        sequence->Join(tween.Lock());
    }
    return *this;
}

Sequence Sequence::Insert(float seconds, const Tween& tween) const {
    if (const auto sequence = Lock<SequenceTimeline>()) {
        sequence->Insert(seconds, tween.Lock());
    }
    return *this;
}

} // namespace Engine
