#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/timeline.h"

namespace Engine {

class App;

/// Runs the app's tweens, in the order they were made: `app.Get<TweenSystem>()`.
class TweenSystem {
public:
    explicit TweenSystem(App& app);

    /// Makes room ahead of time. It is no limit: more may run.
    void SetCapacity(std::size_t tweens, std::size_t sequences);

    /// A sequence counts as one.
    std::size_t RunningCount() const;

    /// One that is added during the tween update has its first step in the next.
    void Play(std::shared_ptr<Timeline> timeline);
    void KillWhere(const std::function<bool(const Timeline&)>& matches);

private:
    void Update();

    std::vector<std::shared_ptr<Timeline>> _running;
};

} // namespace Engine
