#pragma once

#include "engine/ui/canvas_group.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

/// The bubble of a customer for whom no machine is free. It shows and hides its own object.
class FeedbackPopUp final : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Transform> popUpHolder;
    /// Seconds between having grown and beginning to fade.
    float displayDuration = 0;

    /// Grows, stays, and then floats away.
    void DisplayFeedback();
    void FadeOut();
    void Hide();

private:
    void StopAnimating() const;
};

} // namespace Game::Orchidia
