/*
 * Starts tweens on single fields of UI components through `TweenField`. The references are
 * followed at once, so they must not be empty.
 */
#include "engine/ui/ui_tweens.h"

namespace Engine {

TweenOf<Color> ColorTo(Ref<Graphic> graphic, Color color, float seconds) {
    return TweenField(graphic, graphic->color, color, seconds);
}

TweenOf<float> FadeTo(Ref<Graphic> graphic, float alpha, float seconds) {
    // Tweens the alpha alone and leaves red, green and blue as they are.
    return TweenField(graphic, graphic->color.a, alpha, seconds);
}

TweenOf<float> FadeTo(Ref<CanvasGroup> group, float alpha, float seconds) {
    return TweenField(group, group->alpha, alpha, seconds);
}

TweenOf<float> FillTo(Ref<Image> image, float fillAmount, float seconds) {
    return TweenField(image, image->fillAmount, fillAmount, seconds);
}

TweenOf<Vec2> AnchoredMoveTo(Ref<RectTransform> rect, Vec2 anchoredPosition, float seconds) {
    // The anchored position is computed from the transform and is no field, so it needs a getter
    // and a setter.
    return TweenTo(
        *rect, [rect] { return rect->AnchoredPosition(); },
        [rect](const Vec2& position) { rect->SetAnchoredPosition(position); }, anchoredPosition, seconds);
}

} // namespace Engine
