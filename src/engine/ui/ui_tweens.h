#pragma once

#include "engine/tween/value_tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Engine {

/// Each tween's target is the component it is given: `KillTweens(image)` stops it.
TweenOf<Color> ColorTo(Ref<Graphic> graphic, Color color, float seconds);
TweenOf<float> FadeTo(Ref<Graphic> graphic, float alpha, float seconds);
TweenOf<float> FadeTo(Ref<CanvasGroup> group, float alpha, float seconds);
TweenOf<float> FillTo(Ref<Image> image, float fillAmount, float seconds);
TweenOf<Vec2> AnchoredMoveTo(Ref<RectTransform> rect, Vec2 anchoredPosition, float seconds);

} // namespace Engine
