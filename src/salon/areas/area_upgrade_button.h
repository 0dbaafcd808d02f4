#pragma once

#include "salon/prelude.h"

namespace Game::Orchidia {

/// A button in the world, which `FingerTapHandler` presses through its collider.
class AreaUpgradeButton final : public Component {
public:
    Signal<> onClick;

    void OnClick() const { onClick.Raise(); }
};

} // namespace Game::Orchidia
