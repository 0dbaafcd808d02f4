#pragma once

#include "engine/ui/label.h"
#include "engine/ui/widgets/slider.h"
#include "game_shell/prelude.h"

namespace Game {

/// A bar that runs from this level's number to the next one's.
class LevelProgressBar final : public Component {
public:
    Ref<Label> currentLevelIndexText;
    Ref<Label> nextLevelIndexText;
    Ref<Slider> slider;

    void UpdateLevelIndex(int displayingLevelIndex) const {
        currentLevelIndexText->SetText(std::to_string(displayingLevelIndex));
        nextLevelIndexText->SetText(std::to_string(displayingLevelIndex + 1LL));
    }

    void UpdateProgressBar(float newProgress) const { slider->SetValue(Clamp(newProgress, kLeast, kMost)); }

private:
    /// The ends of the bar lie under the two numbers.
    static constexpr float kLeast = 0.06f;
    static constexpr float kMost = 0.94f;
};

} // namespace Game
