/*
 * Rebuilds the links to the panels one level up and down, clearing the list first so that a repeat
 * adds no duplicates.
 */
#include "framework/ui/panel.h"

namespace VeskStudio {

void Panel::OnStart() {
    children.clear();
    for (const Transform* child : GetTransform().Children()) {
        if (const auto panel = child->GetComponent<Panel>()) {
            children.push_back(panel);
        }
    }
    const auto above = GetTransform().Parent();
    parent = above ? above->GetComponent<Panel>() : nullptr;
}

} // namespace VeskStudio
