#pragma once

#include "salon/ui/area_upgrade_pop_up.h"

namespace Game::Orchidia {

/// A sheet at the bottom of the screen, under the area that it is about, with a card for each of three looks.
/// A tap on the picture "Preview" of "Section0" to "Section2" tries that look on, and one on "Pick" takes it.
Ref<AreaUpgradePopUp> BuildAreaUpgradePopUp(Object& root);

} // namespace Game::Orchidia
