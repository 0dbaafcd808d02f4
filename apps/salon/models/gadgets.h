#pragma once

#include "apps/common/models/model.h"
#include "salon/care/care_type.h"

namespace Game::Orchidia {

/// The two tools of a care, for the left hand and the right. Each has its grip on the origin and points along +z.
Model Gadget(CareType care, int hand);

} // namespace Game::Orchidia
