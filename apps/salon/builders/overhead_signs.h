#pragma once

#include "salon/core/care_canvas.h"
#include "salon/customers/expectation_care.h"
#include "salon/customers/feedback_pop_up.h"

// What hangs over the heads of the salon's people. Each sign faces the camera, is seen through everything, and is
// hidden at first. `overhead` is the point of that name on a character's rig.

namespace Game::Orchidia {

/// The icon of each care, drawn once for each app.
const SpriteResource& CareIcons();

/// A ring that fills around a picture of the work.
struct WorkBarView {
    Ref<Transform> bar;
    /// Shows the registration until it is told otherwise.
    Ref<CareCanvas> careCanvas;
    Ref<Image> careFill;
    Ref<Image> receptionFill;
};
WorkBarView AddWorkBar(Object& overhead);

/// "MAX", for a full stack.
Object& AddFullSign(Object& overhead);

Ref<ExpectationCare> AddWishBubble(Object& overhead);
/// It stands above the wish bubble.
Ref<FeedbackPopUp> AddNoSeatBubble(Object& overhead);

} // namespace Game::Orchidia
