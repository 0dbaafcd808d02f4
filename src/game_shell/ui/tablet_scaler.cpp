#include "game_shell/ui/tablet_scaler.h"

#include "framework/utilities/device_type_checker.h"

namespace Game {

void TabletScaler::OnCreate() {
    if (!DeviceTypeChecker::IsTablet()) {
        return;
    }
    if (changePos) {
        RectOf(GetObject()).SetAnchoredPosition(Vec2{tabletPos});
    }
    if (changeScale) {
        GetTransform().SetLocalScale(tabletScale);
    }
    if (changeLayoutPadding) {
        Insets padding = layoutGroup->Padding();
        padding.top = static_cast<float>(layoutPadding);
        layoutGroup->SetPadding(padding);
    }
}

} // namespace Game
