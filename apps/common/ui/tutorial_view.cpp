#include "apps/common/ui/tutorial_view.h"

#include "apps/common/theme/landscape_place.h"
#include "apps/common/theme/theme.h"
#include "engine/animation/animator.h"

namespace Game {
namespace {

using namespace Theme;

constexpr float kGestureSeconds = 2.4f;
/// Below the avatar, who stands in the middle of the screen, and below what lies at its feet.
constexpr Vec2 kHintAnchor{0.5f, 0.16f};
/// A low screen has no room there.
constexpr Vec2 kLandscapeHintAnchor{0.25f, 0.25f};
constexpr Vec2 kReach{76, 28};
constexpr float kHandSize = 84;
/// From the tip of the index finger to the middle of the picture.
constexpr Vec2 kHandFromFingertip{0.09f * kHandSize, -0.42f * kHandSize};

/// A figure of eight on its side, or with no height a stroke to and fro.
Vec3 PointOfGesture(float phase, float height) {
    const float angle = 2 * kPi * phase;
    return {kReach.x * std::sin(angle), height * std::sin(2 * angle), 0};
}

Region HintRegion(Vec2 anchor) {
    return {.anchorMin = anchor, .anchorMax = anchor, .size = {360, 200}};
}

/// A stroke is flat, so it lies closer under the text, and keeps the hand off the buttons below.
Vec2 TrailCenter(HintGesture gesture) {
    return {0, gesture == HintGesture::Roam ? -4 : 38};
}

void AddTrail(Object& hint, HintGesture gesture) {
    if (gesture == HintGesture::Roam) {
        AddImage(hint, "Trail", Region::Centered({180, 180}, TrailCenter(gesture)), Icon("loop"));
    } else {
        Object& trail = AddShape(hint, "Trail", Region::Centered({2 * kReach.x + 36, 26}, TrailCenter(gesture)), kInk,
                                 Image::kFullyRound)
                            ->GetObject();
        AddShape(trail, "Inside", Region::Fill({4, 3, 4, 6}), kWhite, Image::kFullyRound);
    }
}

} // namespace

Ref<TutorialPanel> AddTutorialPanel(Object& canvas, std::string hint, HintGesture gesture) {
    const auto panel = AddElement<TutorialPanel>(canvas, "Tutorial");
    Object& sign = AddElement(panel->GetObject(), "Hint", HintRegion(kHintAnchor));
    sign.AddComponent<LandscapePlace>(HintRegion(kLandscapeHintAnchor));
    AddTrail(sign, gesture);
    AddLabel(sign, "Text", Region::Band(Anchor::kTop, 0, 52), std::move(hint), Headline(36))
        ->GetObject()
        .AddComponent<Flourish>(Flourish::Kind::Pulse);
    AddImage(sign, "Hand", Region::Centered(Vec2{kHandSize}, TrailCenter(gesture) + kHandFromFingertip), Icon("hand"));

    const float height = gesture == HintGesture::Roam ? kReach.y : 0;
    const Clip move =
        Clip(kGestureSeconds).Looping().Move("Hand", [height](float phase) { return PointOfGesture(phase, height); });
    sign.AddComponent<Animator>(AnimatorController(move));
    return panel;
}

} // namespace Game
