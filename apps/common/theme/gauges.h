#pragma once

#include <string>

#include "apps/common/theme/styles.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// Things that show an amount. Their details are in proportion to the height of their region.
namespace Game::Theme {

/// A counter: an icon on the left end of a capsule, and a text.
struct Pill {
    Ref<Object> root;
    Ref<Image> icon;
    Ref<Label> text;
};
Pill AddPill(Object& parent, std::string name, const Region& region, Sprite icon, std::string text);

/// A progress bar, empty at first: set or tween the fill amount of `fill`.
struct Bar {
    Ref<Object> root;
    Ref<Image> fill;
};
Bar AddBar(Object& parent, std::string name, const Region& region, const Tone& tone);
/// The same as a ring that fills clockwise around a white disc.
Bar AddRing(Object& parent, std::string name, const Region& region, const Tone& tone);

/// A small capsule with a number or a word, such as a count or "MAX". Returns the text; its parent is the capsule.
Ref<Label> AddBadge(Object& parent, std::string name, const Region& region, const Tone& tone, std::string text);

} // namespace Game::Theme
