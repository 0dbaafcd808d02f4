#pragma once

#include "engine/ui/widgets/control.h"

namespace Engine {

/// Raises `onClick` when it is tapped while interactable.
class Button final : public Control {
public:
    Signal<> onClick;

private:
    void OnPointerClick(const PointerEvent&) override {
        if (IsInteractable()) {
            onClick.Raise();
        }
    }
};

} // namespace Engine
