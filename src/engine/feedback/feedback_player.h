#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace Engine {

enum class PlayDirection { Forward, Reverse };

/// One thing that a `FeedbackPlayer` does.
class FeedbackEffect {
public:
    /// An inactive effect is skipped.
    bool active = true;

    virtual ~FeedbackEffect() = default;
    virtual void Play(PlayDirection direction) = 0;
};

/// The sounds, vibrations and movements that together answer one happening, played with one call.
class FeedbackPlayer final : public Component {
public:
    /// The effect lives as long as the player.
    template <std::derived_from<FeedbackEffect> Effect, class... Arguments>
    Effect& Add(Arguments&&... arguments) {
        _effects.push_back(std::make_unique<Effect>(std::forward<Arguments>(arguments)...));
        return static_cast<Effect&>(*_effects.back());
    }

    /// The first effect of that kind; null when there is none.
    template <std::derived_from<FeedbackEffect> Effect>
    Effect* Find() const {
        for (const auto& effect : _effects) {
            if (auto* found = dynamic_cast<Effect*>(effect.get())) {
                return found;
            }
        }
        return nullptr;
    }

    /// Switches all effects of one kind on or off.
    template <std::derived_from<FeedbackEffect> Effect>
    void SetEffectsActive(bool active) {
        for (const auto& effect : _effects) {
            if (dynamic_cast<Effect*>(effect.get())) {
                effect->active = active;
            }
        }
    }

    /// Plays the active effects, in the order they were added.
    void Play();
    /// Plays them last to first, and those that move, backward.
    void PlayInReverse();

private:
    void PlayEffect(std::size_t index, PlayDirection direction);

    std::vector<std::unique_ptr<FeedbackEffect>> _effects;
};

} // namespace Engine
