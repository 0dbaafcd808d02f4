/*
 * Slides a panel with a single effect, played backwards to show it and forwards to hide it. The
 * start parks the panel one width to the right, where forward play ends. Exchanging the state
 * first makes a repeated `Show` or `Hide` do nothing.
 */
#include "arcade_idle/stacks/trash_ui.h"

#include "arcade_idle/stacks/idle_stack.h"
#include "engine/feedback/effects.h"
#include "engine/ui/rect_transform.h"

namespace VeskStudio::ArcadeIdleSystem {

void TrashUI::OnStart() {
    const float width = content->Size().x;
    if (PositionEffect* slide = showFeedbacks->Find<PositionEffect>()) {
        slide->destination.x = width;
    }
    content->SetAnchoredPosition({width, content->AnchoredPosition().y});
}

void TrashUI::Show() {
    if (std::exchange(state, State::Visible) != State::Visible) {
        showFeedbacks->PlayInReverse();
    }
}

void TrashUI::Hide() {
    if (std::exchange(state, State::Invisible) != State::Invisible) {
        showFeedbacks->Play();
    }
}

void TrashUI::TrashClick() {
    for (const Ref<IdleStack>& stack : stacksToTrash) {
        if (stack) {
            stack->EraseAllItems();
        }
    }
    Hide();
}

} // namespace VeskStudio::ArcadeIdleSystem
