#pragma once

#include "apps/salon/models/finish.h"
#include "engine/graphics/sprite.h"
#include "salon/care/care_type.h"

// Square pictures of the salon's own models. Each call makes a new sprite, so keep the ones that are used again.
namespace Game::Orchidia {

/// The emblem that the care's machine also shows, outlined to stay legible when small: for bubbles and work bars.
Sprite CareIcon(CareType care);

/// For the zone in which it is bought.
Sprite CashierDeskPicture();

// For the choices of the upgrade popup.
Sprite CareMachinePicture(CareType care, Finish finish);
Sprite ReceptionPicture(Finish finish);

} // namespace Game::Orchidia
