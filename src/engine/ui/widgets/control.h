#pragma once

#include "engine/ui/events/pointer_handler.h"
#include "engine/ui/widget.h"

namespace Engine {

/// A widget that the player works. Its whole rectangle takes touches, whatever is painted there.
class Control : public Widget, public IPointerHandler {
public:
    bool interactable = true;
    /// Paints it and its children grey while `interactable` is off.
    bool greysOut = true;

    /// Its own flag and those of its canvas groups together.
    bool IsInteractable() const;
    bool LooksDisabled() const { return greysOut && !interactable; }
};

} // namespace Engine
