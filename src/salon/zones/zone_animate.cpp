/*
 * Swells the border to 1.1 times its scale at creation and back, over and over while enabled.
 */
#include "salon/zones/zone_animate.h"

#include "engine/tween/tweens.h"

namespace Game::Orchidia {
namespace {

constexpr float kSwell = 1.1f;

} // namespace

void ZoneAnimate::OnEnable() {
    // A disable in mid-swell leaves the border enlarged, so each enable begins from the resting
    // scale.
    borderTransform->SetLocalScale(_borderInitialScale);
    _borderSequence = Sequence(this)
                          .Append(ScaleTo(borderTransform, _borderInitialScale * kSwell, animateDuration))
                          .Append(ScaleTo(borderTransform, _borderInitialScale, animateDuration))
                          .Forever();
}

} // namespace Game::Orchidia
