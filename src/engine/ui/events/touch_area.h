#pragma once

#include "engine/ui/widget.h"

namespace Engine {

/// Reports that the player reaches for the game itself: a touch in its rectangle that no UI element takes, or a
/// direction key while no dialog covers it. It blocks nothing.
class TouchArea final : public Widget {
public:
    Signal<> onTouched;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Vec2 _keys{0};
};

} // namespace Engine
