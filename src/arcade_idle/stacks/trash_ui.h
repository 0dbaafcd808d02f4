#pragma once

#include <vector>

#include "arcade_idle/prelude.h"
#include "framework/singleton/singleton.h"

namespace Engine {
class FeedbackPlayer;
class RectTransform;
} // namespace Engine

namespace VeskStudio::ArcadeIdleSystem {

class IdleStack;

/// The panel with the button that erases what the player carries. It waits off to the right until a stack calls it.
class TrashUI final : public Singleton<TrashUI> {
public:
    enum class State { Invisible, Visible };

    TrashUI() { dontDestroy = false; }

    Ref<RectTransform> content;
    /// Has a `PositionEffect` on `content`, whose origin is where the panel shows.
    Ref<FeedbackPlayer> showFeedbacks;
    std::vector<Ref<IdleStack>> stacksToTrash;
    State state = State::Invisible;

    void Show();
    void Hide();
    /// For the button.
    void TrashClick();

    void OnStart() override;
};

} // namespace VeskStudio::ArcadeIdleSystem
