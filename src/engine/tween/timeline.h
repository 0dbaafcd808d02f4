#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/curve.h"
#include "engine/core/signal.h"
#include "engine/tween/ease.h"

namespace Engine {

/// A label that any number of tweens may share, so that they can be killed together.
using TweenId = std::variant<int, std::string>;

/// The running side of a tween: turns time into progress and says when it starts and ends. Heirs say what the
/// progress does. Game code holds a `Tween` instead.
class Timeline {
public:
    static constexpr int kEndless = -1;

    struct Timing {
        float duration = 0; ///< Of one cycle.
        float delay = 0;
        int cycles = 1;
        bool backAndForth = false;
        bool realTime = false;
        Ease ease = Ease::OutQuad;
    };

    /// What most tweens do without, kept out of the way of the frame's loop.
    struct Extras {
        Signal<> onStart;
        Signal<> onUpdate;
        Signal<> onComplete;
        std::optional<Curve> curve; ///< Takes the place of the ease.
        std::optional<TweenId> id;
    };

    Timing timing;

    Timeline(Owner target, float seconds, Ease ease = Ease::OutQuad);
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;
    virtual ~Timeline() = default;

    const Owner& Target() const { return _target; }
    Extras& GetExtras();
    bool HasId(const TweenId& id) const { return _extras && _extras->id == id; }

    /// Seconds from the end of the delay to the end of the last cycle.
    float Length() const { return timing.duration * static_cast<float>(timing.cycles); }

    bool IsKilled() const { return _killed || !_target.IsAlive(); }
    bool IsDone() const { return _completed || IsKilled(); }
    void Kill() { _killed = true; }
    /// Kills this timeline if it matches, and otherwise those inside it that do.
    virtual void KillWhere(const std::function<bool(const Timeline&)>& matches);

    /// Whether a sequence drives it, rather than the frame.
    bool IsNested() const { return _nested; }
    void Nest() { _nested = true; }

    /// Lets `seconds` pass, the delay first.
    void Advance(float seconds);
    /// Shows the moment `time` seconds after the delay. Each callback is heard once, also when time runs backward.
    void Seek(double time);
    /// Goes back to the beginning, from where the callbacks are heard again. The start value is kept.
    void Rewind();

protected:
    /// Frame times do not add up exactly; a moment this near counts as reached.
    static constexpr double kTolerance = 1e-5;

    /// Called once, just before the first `Apply`: the place to read start values.
    virtual void Begin() {}
    /// `progress` is eased, and so may lie outside 0 to 1.
    virtual void Apply(float /*progress*/) {}
    virtual void ApplyBeginning() { Apply(0); }

private:
    void Start();
    void Announce(Signal<> Extras::* signal);
    void Show(float phase);
    bool RunsBackward() const { return timing.backAndForth && _cycle % 2 == 1; }

    Owner _target;
    int _cycle = 0;
    bool _begun = false;
    bool _started = false;
    bool _completed = false;
    bool _killed = false;
    bool _nested = false;
    double _elapsed = 0;
    std::unique_ptr<Extras> _extras;
};

} // namespace Engine
