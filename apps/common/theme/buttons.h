#pragma once

#include <string>

#include "apps/common/theme/styles.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"

namespace Game::Theme {

/// A chunky button, which squashes when pressed and turns grey while it is not interactable. Its own object holds the
/// slab's image; `GetComponentInChildren<Label>()` is its text. An icon, if given, stands left of the text.
Ref<Button> AddButton(Object& parent, std::string name, const Region& region, const Tone& tone, std::string text,
                      Sprite icon = {});

/// The same with only a picture or a glyph.
Ref<Button> AddIconButton(Object& parent, std::string name, const Region& region, const Tone& tone, Sprite icon);

/// The bare button, to fill as one likes.
Ref<Button> AddBlankButton(Object& parent, std::string name, const Region& region, const Tone& tone);

/// A switch that reads "OFF" unless `on` is active. It does not flip itself: that is for whoever hears the button.
struct Toggle {
    Ref<Button> button;
    Ref<Object> on;
};
inline constexpr Vec2 kToggleSize{124, kTouchSize};
Toggle AddToggle(Object& parent, std::string name, Vec2 anchor, Vec2 offset);

} // namespace Game::Theme
