#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/animation/animator_parameter.h"

namespace Engine {

/// The values of an animator's parameters. Bools and triggers are kept as 0 and 1.
class AnimatorParameters {
public:
    /// `fallback` for a parameter that has never been set.
    float Get(AnimatorParameter parameter, float fallback = 0) const {
        const auto found = std::ranges::find(_entries, parameter.id, &Entry::id);
        return found == _entries.end() ? fallback : found->value;
    }

    /// Returns whether that changed anything.
    bool Set(AnimatorParameter parameter, float value, bool isTrigger = false) {
        const auto found = std::ranges::find(_entries, parameter.id, &Entry::id);
        if (found == _entries.end()) {
            _entries.push_back({parameter.id, value, isTrigger});
            return true;
        }
        found->isTrigger = isTrigger;
        return std::exchange(found->value, value) != value;
    }

    void ResetTriggers() {
        std::erase_if(_entries, [](const Entry& entry) { return entry.isTrigger; });
    }

private:
    struct Entry {
        int id;
        float value;
        bool isTrigger;
    };

    std::vector<Entry> _entries;
};

} // namespace Engine
