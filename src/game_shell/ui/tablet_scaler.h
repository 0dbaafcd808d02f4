#pragma once

#include "engine/ui/layout/layout_group.h"
#include "game_shell/prelude.h"

namespace Game {

/// Gives its UI element another place, size or top padding when it is created on a tablet.
class TabletScaler final : public Component {
public:
    bool changePos = true;
    /// An anchored position; z is not used.
    Vec3 tabletPos = kZero;
    bool changeScale = true;
    Vec3 tabletScale = kOne;
    bool changeLayoutPadding = false;
    int layoutPadding = 0;
    Ref<LayoutGroup> layoutGroup;

private:
    void OnCreate() override;
};

} // namespace Game
