#pragma once

#include "salon/prelude.h"

namespace Game::Orchidia {

class ImprovableArea;

/// What the area upgrade popup raises when a section is bought.
struct AreaUpgradeChoice {
    Ref<ImprovableArea> area;
    int moneyEarning = 0;
    int starEarning = 0;
    int sectionIndex = 0;
};

/// What it raises when a section is tried on.
struct AreaUpgradePreview {
    Ref<ImprovableArea> area;
    int sectionIndex = 0;
};

} // namespace Game::Orchidia
