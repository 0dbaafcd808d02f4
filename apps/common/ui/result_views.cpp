/*
 * Lays out the two screens at a level's end. Each has a backdrop and a stage of fixed design size;
 * the glow, rays and sparkles go onto the stage first, then the title, the picture and the button
 * row, so that the effects lie behind. The caller gets the panel back with the buttons already
 * bound to its methods.
 */
#include "apps/common/ui/result_views.h"

#include "apps/common/theme/theme.h"
#include "engine/ui/layout/shrink_to_fit.h"

namespace Game {
namespace {

using namespace Theme;
using Kind = Flourish::Kind;

constexpr Vec2 kStageSize{500, 600};
constexpr float kButtonHeight = 96;
constexpr Vec2 kPictureCenter{0, 10};

/// A holder that springs up `delay` seconds after the panel is shown.
Object& AddEntrance(Object& stage, std::string name, const Region& region, float delay) {
    Object& holder = AddElement(stage, std::move(name), region);
    holder.AddComponent<Flourish>(Kind::PopIn, delay);
    return holder;
}

Object& AddStage(Object& panel) {
    // The backdrop belongs to the panel and not to the stage, so it keeps covering the screen when
    // the stage shrinks.
    AddBackdrop(panel)->SetAlpha(0.78f);
    const auto stage = AddElement<ShrinkToFit>(panel, "Stage", Region::Centered(kStageSize));
    stage->margin = {0, 16};
    return stage->GetObject();
}

/// Adds the title and the picture, and returns the row for the buttons.
Object& AddVerdict(Object& stage, std::string title, const Tone& tone, std::string_view icon) {
    Object& head = AddEntrance(stage, "Head", Region::At(Anchor::kTop, {}, {410, 96}), 0);
    AddRibbon(head, "Title", Region::Fill(), tone, std::move(title));
    Object& picture = AddEntrance(stage, "Picture", Region::Centered({230, 230}, kPictureCenter), 0.12f);
    // The sway goes on the icon and the entrance on its holder, so the two animations do not drive
    // the same object.
    AddImage(picture, "Icon", Region::Fill(), Icon(icon))->GetObject().AddComponent<Flourish>(Kind::Sway);
    // Without a delay, the buttons come in together with the title and ahead of the picture.
    Object& buttons = AddEntrance(stage, "Buttons", Region::Band(Anchor::kBottom, 0, kButtonHeight), 0);
    buttons.AddComponent<LayoutGroup>(LayoutRules{.axis = LayoutAxis::Horizontal, .spacing = 16});
    return buttons;
}

void AddSparkles(Object& stage) {
    constexpr struct {
        Vec2 at;
        float size;
        Color color;
    } kSparkles[] = {{{-170, 110}, 52, kYellow.light}, {{176, 70}, 40, kWhite},       {{-150, -80}, 32, kPink.light},
                     {{150, -96}, 56, kBlue.light},    {{126, 152}, 28, kPink.light}, {{-208, 10}, 24, kWhite}};
    // The first sparkle follows the picture's 0.12 s, and each next one comes 0.07 s later: 0.2,
    // 0.27 and so on, up to 0.55 for the sixth.
    for (float delay = 0.2f; const auto& sparkle : kSparkles) {
        Object& holder = AddEntrance(stage, "Sparkle", Region::Centered(Vec2{sparkle.size}, sparkle.at), delay);
        AddImage(holder, "Glint", Region::Fill(), Glyph("sparkle"), sparkle.color)
            ->GetObject()
            .AddComponent<Flourish>(Kind::Sway, delay);
        delay += 0.07f;
    }
}

} // namespace

Ref<LevelFailedPanel> AddLevelFailedPanel(Object& canvas) {
    const auto panel = AddElement<LevelFailedPanel>(canvas, "LevelFailed");
    Object& stage = AddStage(panel->GetObject());
    AddImage(stage, "Glow", Region::Centered({440, 440}, kPictureCenter), Shape("glow"), kRed.light.WithAlpha(0.45f));
    Object& buttons = AddVerdict(stage, "LEVEL FAILED", kRed, "broken_heart");
    AddButton(buttons, "TryAgain", Region::Centered({340, kButtonHeight}), kYellow, "TRY AGAIN", Glyph("replay"))
        ->onClick.Connect(panel, &LevelFailedPanel::TryAgainButtonTapped);
    return panel;
}

Ref<LevelSucceededPanel> AddLevelSucceededPanel(Object& canvas) {
    const auto panel = AddElement<LevelSucceededPanel>(canvas, "LevelSucceeded");
    Object& stage = AddStage(panel->GetObject());
    // The rays are 620 wide and so reach past the stage's 500. They share the picture's centre and
    // have to move with it.
    AddRays(stage, Region::Centered({620, 620}, kPictureCenter), kYellow.light.WithAlpha(0.7f));
    AddSparkles(stage);
    Object& buttons = AddVerdict(stage, "LEVEL COMPLETE", kPink, "trophy");
    AddIconButton(buttons, "Replay", Region::Centered(Vec2{kButtonHeight}), kBlue, Glyph("replay"))
        ->onClick.Connect(panel, &LevelSucceededPanel::ReplayButtonTapped);
    // The two buttons and the gap take 96 + 16 + 260 = 372 of the row's 500.
    AddButton(buttons, "Next", Region::Centered({260, kButtonHeight}), kGreen, "NEXT")
        ->onClick.Connect(panel, &LevelSucceededPanel::NextButtonTapped);
    return panel;
}

} // namespace Game
