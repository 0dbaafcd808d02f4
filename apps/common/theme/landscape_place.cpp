/*
 * Swaps an element between two regions and two scales when its parent is resized.
 */
#include "apps/common/theme/landscape_place.h"

namespace Game::Theme {

void LandscapePlace::OnStart() {
    // Read before Place() can overwrite it: the region set by the builder is the portrait one.
    _portrait = RectOf(GetObject()).GetRegion();
    _parent = RectOf(GetTransform().Parent()->GetObject());
    _parent->onResized.Connect(this, &LandscapePlace::Place);
    Place();
}

void LandscapePlace::Place() const {
    const bool isLandscape = _parent->Size().x > _parent->Size().y;
    RectOf(GetObject()).SetRegion(isLandscape ? _landscape : _portrait);
    GetTransform().SetLocalScale(isLandscape ? _scale : 1);
}

} // namespace Game::Theme
