/*
 * Opens a pop-up of each animation type and follows its alpha, height and scale from the first
 * frame through rest to its removal. Open builds the pop-up with an animation of 0.5 s, and the
 * tests step time past that before they expect it at rest.
 */
#include "salon/ui/ui_anim.h"

#include "tests/support/app_test.h"

namespace Game::Orchidia {
namespace {

using namespace Testing;

class PopUp final : public UIAnim {};

class UIAnimTest : public AppTest {
protected:
    static Ref<PopUp> Open(AnimationType type) {
        return Build([type](Object& root) {
                   const auto popUp = root.AddComponent<PopUp>();
                   popUp->animationType = type;
                   popUp->animateDuration = 0.5f;
                   popUp->canvasGroup = root.AddComponent<CanvasGroup>();
                   // One card takes both the slide and the scaling, so a type that touched the
                   // wrong property would show up in the same reading.
                   popUp->scaleTransform = popUp->slideTransform =
                       root.AddChild("Card", {.at = {0, 40, 0}}).GetTransform();
               })
            .GetComponent<PopUp>();
    }

    static Vec3 AlphaHeightAndScale(const PopUp& popUp) {
        // Packs three unrelated numbers into a Vec3 so that a single Near compares them all.
        return {popUp.canvasGroup->alpha, popUp.slideTransform->Position().y, popUp.scaleTransform->LocalScale().x};
    }
};

TEST_F(UIAnimTest, EachKindOpensToRestAndIsGoneAfterHiding) {
    const struct {
        AnimationType type;
        Vec3 start;
        bool lingers;
    } kinds[] = {
        {AnimationType::Fade, {0, 40, 1}, true},
        {AnimationType::Slide, {1, -600, 1}, false},
        {AnimationType::Scale, {1, 40, 0.3f}, true},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(EnumName(kind.type));
        const auto popUp = Open(kind.type);
        EXPECT_TRUE(Near(AlphaHeightAndScale(*popUp), kind.start));
        RunFor(0.6s);
        EXPECT_TRUE(Near(AlphaHeightAndScale(*popUp), {1, 40, 1}));

        popUp->Hide();
        RunFor(0.3s);
        // After 0.3 s the slide has already gone while fade and scale still run; by 0.6 s all
        // three are destroyed and the Ref reads as null.
        EXPECT_EQ(static_cast<bool>(popUp), kind.lingers);
        RunFor(0.3s);
        EXPECT_FALSE(popUp);
    }
}

TEST_F(UIAnimTest, AnUnknownKindFails) {
    // The three types end well before 7. The error arrives as one log entry and does not reach the
    // test as an exception.
    Open(static_cast<AnimationType>(7));
    EXPECT_EQ(TakeLogged("No such animation type"), 1);
}

} // namespace
} // namespace Game::Orchidia
