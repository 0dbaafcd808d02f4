/*
 * Builds a star that pops up, shows the new level, and shrinks away again. A trigger takes the
 * animator from its idle state to a clip that moves the objects by path and calls methods by name
 * at set times. The components with those methods sit on the same object as the animator, and the
 * object names given in the build must match the paths in the clip.
 */
#include "apps/salon/ui/level_up_view.h"

#include "apps/common/theme/theme.h"
#include "salon/economy/player_level_manager.h"

namespace Game::Orchidia {
namespace {

using namespace Theme;

// The star grows until 0.35 s, stands at full size until 1.5 s, and shrinks in the last 0.3 s.
constexpr float kLandsAt = 0.35f;
constexpr float kLeavesAt = 1.5f;
constexpr float kSeconds = 1.8f;
/// Just after the start, so that the star is still too small to read.
constexpr float kNumberChangesAt = 0.02f;

/// Writes the new level on the celebration's star.
class LevelNumber final : public Component {
public:
    Ref<Label> label;

    void ShowLevelNumber() {
        if (const auto levels = PlayerLevelManager::ExistingInstance()) {
            // The manager counts levels from 0, so level index 4 is written as "5". Without a
            // manager the text stays as it was.
            label->SetText(std::to_string(levels->GetLevel() + 1));
        }
    }

    // Makes the method known under the name that the clip's event uses; the two strings must stay
    // equal.
    static void Describe(auto& type) { type.Method("ShowLevelNumber", &LevelNumber::ShowLevelNumber); }
};

AnimatorController Celebration() {
    // The turn and the ribbon end at 0.5 s, a little after the star has landed. The completion
    // event comes at 1.5 s, while the clip still has its shrinking to play.
    const Clip levelUp =
        Clip(kSeconds)
            .Show("Prize")
            .Grow("Prize", {{0, 0}, {kLandsAt, 1, Ease::OutBack}, {kLeavesAt, 1}, {kSeconds, 0, Ease::InBack}})
            .Turn("Prize/Star", {{0, {0, 0, 140}}, {kLandsAt + 0.15f, kZero, Ease::OutBack}})
            .Scale("Prize/Ribbon", {{0.15f, {0, 1, 1}}, {kLandsAt + 0.15f, kOne, Ease::OutBack}})
            .Event(kNumberChangesAt, "ShowLevelNumber")
            .Event(kLandsAt / 2, "TriggerParticle")
            .Event(kLandsAt, "UpdateLevelText")
            .Event(kLeavesAt, "LevelUpAnimationCompleted");

    AnimatorController controller;
    controller.State(LevelUpAnimation::LevelUpIdleKey, Clip().Hide("Prize"));
    controller.State(LevelUpAnimation::LevelUpKey, levelUp);
    // A level that is gained meanwhile waits for its turn.
    controller.From(LevelUpAnimation::LevelUpIdleKey).To(LevelUpAnimation::LevelUpKey).On(LevelUpAnimation::LevelUpKey);
    // Returning at the end to the idle state hides the prize and lets the next trigger start.
    controller.From(LevelUpAnimation::LevelUpKey).To(LevelUpAnimation::LevelUpIdleKey).AtEnd();
    return controller;
}

} // namespace

Ref<LevelUpAnimation> AddLevelUpAnimation(Object& parent) {
    const auto animation = AddElement<LevelUpAnimation>(parent, "LevelUp", Region::At(Anchor::kTop, {0, -250}, {}));
    Object& root = animation->GetObject();
    Object& prize = AddElement(root, "Prize", Region::Centered({}));
    prize.SetActive(false);
    AddRays(prize, Region::Centered(Vec2{420}), kYellow.light.WithAlpha(0.9f));
    Object& star = AddImage(prize, "Star", Region::Centered(Vec2{210}, {0, 14}), Icon("star"))->GetObject();
    AddRibbon(prize, "Ribbon", Region::Centered({290, 72}, {0, -104}), kPink, "LEVEL UP!");

    // The number is a child of the star, so it turns and grows with it.
    root.AddComponent<LevelNumber>()->label =
        AddLabel(star, "Level", Region::Centered({100, 96}, {0, -4}), "", Headline(76, kYellow.edge));
    animation->levelUpAnimator = root.AddComponent<Animator>(Celebration());
    return animation;
}

} // namespace Game::Orchidia
