/*
 * Lets a control respond only if its canvas groups agree.
 */
#include "engine/ui/widgets/control.h"

#include "engine/ui/canvas_group.h"

namespace Engine {

bool Control::IsInteractable() const {
    return interactable && GroupsAllowInteraction(GetObject());
}

} // namespace Engine
