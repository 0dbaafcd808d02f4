/*
 * Builds the start screen on a canvas of its own: a sky that blocks touches, rays, the animated
 * logo and the loading bar. The logo has two parts, the mascot and the name, each with its own
 * `Animator`. Their clips find objects by name and raise events by name, so a renamed object needs
 * the same change in its clip.
 */
#include "apps/common/ui/splash_view.h"

#include "apps/common/theme/gradient.h"
#include "apps/common/theme/theme.h"
#include "apps/common/ui/sorting_orders.h"

namespace Game {
namespace {

using namespace Theme;

constexpr Vec2 kMascotPlace{-136, 0};
constexpr std::string_view kStudioName = "VESK";
constexpr float kLetterPitch = 62;

void Animate(Object& part, Clip clip) {
    part.AddComponent<LogoAnimationEvents>();
    part.AddComponent<Animator>(AnimatorController(std::move(clip)));
}

/// The first part: the mascot springs up in the middle, slides aside, smiles and sticks out its tongue.
void AddMascot(Object& logo) {
    Object& part = AddElement(logo, "Mascot");
    // Lips and tongue are children of the face, so they follow its slide and turn. The tongue is
    // added first and lies behind the lips, and its pivot at the top makes it grow downwards.
    Object& face =
        AddImage(part, "Face", Region::Centered({160, 160}, kMascotPlace), Sprite::Load("logo/face"))->GetObject();
    AddImage(face, "Tongue", Region::Centered({28, 28}, {4, -46}).WithPivot(Anchor::kTop), Sprite::Load("logo/tongue"));
    AddImage(face, "Lips", Region::Centered({58, 22}, {0, -31}), Sprite::Load("logo/lips"));

    // The keys of `Move` are offsets from the resting place: 136 to the right puts the face, which
    // rests at -136, in the middle, and zero brings it home.
    const Vec3 middle{-kMascotPlace, 0};
    // The slide runs from 0.1 to 0.34 s, so its half-way event falls at 0.22. The other two events
    // fire as the lips and the tongue finish growing.
    Animate(part, Clip(0.65f)
                      .Grow("Face", {{0, 0.5f}, {0.2f, 1, Ease::OutBack}})
                      .Move("Face", {{0.1f, middle}, {0.34f, kZero, Ease::InOutCubic}})
                      .Turn("Face", {{0.1f, kZero}, {0.3f, {0, 0, 14}}, {0.5f, kZero}})
                      .Grow("Face/Lips", {{0.2f, 0.4f}, {0.4f, 1, Ease::OutBack}})
                      .Grow("Face/Tongue", {{0.4f, 0}, {0.6f, 1, Ease::OutBack}})
                      .Event(0.22f, "OnSlideHalfWay")
                      .Event(0.4f, "OnLipsFinished")
                      .Event(0.6f, "OnTongueFinished"));
}

/// The second part: the letters of the name spring up from the right, where the mascot has made room first.
Ref<Animator> AddName(Object& logo) {
    constexpr float kStagger = 0.04f;
    constexpr float kSpring = 0.2f;
    constexpr float kLength = 0.55f;
    Object& part = AddElement(logo, "Name");
    Clip clip(kLength);
    // The text is also the object's name, by which the clip finds the piece, so no two pieces may
    // have the same text. A piece stays inactive until the clip shows it at `start`.
    const auto addPiece = [&](const std::string& text, const Region& region, const TextStyle& style, float start) {
        AddLabel(part, text, region, text, style)->GetObject().SetActive(false);
        clip.Show(text, start).Grow(text, {{start, 0}, {start + kSpring, 1, Ease::OutBack}});
    };

    for (float place = 0; const char letter : kStudioName) {
        const Region region = Region::Centered({80, 116}, {-10 + place * kLetterPitch, 10});
        // The last letter starts first: K at 0, S at 0.04, E at 0.08 and V at 0.12 s, which is
        // full size at 0.32.
        addPiece({letter}, region, Headline(92), (static_cast<float>(kStudioName.size()) - 1 - place) * kStagger);
        ++place;
    }
    addPiece("S T U D I O", Region::Centered({250, 40}, {84, -58}), Body(30), 0.18f);
    Animate(part, clip.Event(kLength, "OnLogoFinished"));
    return part.GetComponent<Animator>();
}

Ref<LoadingBar> AddLoadingBar(Object& canvas) {
    constexpr Vec2 kAnchor{0.5f, 0.17f};
    const auto loading =
        AddElement<LoadingBar>(canvas, "Loading", {.anchorMin = kAnchor, .anchorMax = kAnchor, .size = {360, 100}});
    Object& content = AddElement(loading->GetObject(), "Content");
    AddLabel(content, "Title", Region::Band(Anchor::kTop, 0, 52), App::Current().Definition().title, Headline(34));
    const Bar bar = AddBar(content, "Bar", Region::Band(Anchor::kBottom, 0, 34), kYellow);
    loading->content = content;
    loading->backgroundImage = bar.root->GetComponent<Image>();
    loading->fillImage = bar.fill;
    return loading;
}

} // namespace

SplashView BuildSplashView(Object& root) {
    Object& canvas = AddOverlayCanvas(root, "Canvas", kSplashOrder)->GetObject();
    AddElement(canvas, "Sky").AddComponent<Gradient>(kPink.light, kPurple.light)->blocksTouches = true;
    const Vec2 aboveMiddle{0, 50};
    AddRays(canvas, Region::Centered({760, 760}, aboveMiddle), kWhite.WithAlpha(0.45f));

    const auto handler = AddElement<LogoHandler>(canvas, "Logo", Region::Centered({460, 180}, aboveMiddle));
    handler->logoAnimator = AddName(handler->GetObject());
    // Added after the name, so the mascot is drawn in front of the letters.
    AddMascot(handler->GetObject());
    return {AddLoadingBar(canvas), handler};
}

} // namespace Game
