#pragma once

#include "apps/common/prelude.h"
#include "engine/ui/rect_transform.h"

namespace Game::Theme {

/// Gives an element another place while its parent is wider than tall.
class LandscapePlace final : public Component {
public:
    explicit LandscapePlace(const Region& region, float scale = 1) : _landscape(region), _scale(scale) {}

private:
    void OnStart() override;
    void Place() const;

    Region _landscape;
    float _scale;
    Region _portrait;
    Ref<RectTransform> _parent;
};

} // namespace Game::Theme
