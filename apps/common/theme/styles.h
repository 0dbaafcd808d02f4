#pragma once

#include <string_view>

#include "apps/common/theme/palette.h"
#include "engine/graphics/material.h"
#include "engine/ui/widgets/widget_skin.h"

namespace Game::Theme {

/// Text on paper. Like all styles here it shrinks to fit its box.
TextStyle Body(float size, Color color = kInk, TextAlign align = TextAlign::Center);
/// White and outlined, to be read on anything: over the game, or with a tone's `edge` on that tone.
TextStyle Headline(float size, Color outline = kInk, TextAlign align = TextAlign::Center);

/// A coloured picture of assets/icons.
Sprite Icon(std::string_view name);
/// A white sign of assets/glyphs, for tinting.
Sprite Glyph(std::string_view name);
/// A white ornament of assets/shapes, for tinting.
Sprite Shape(std::string_view name);
/// The nine-sliced slab that buttons and cards are made of.
Sprite Slab(const Tone& tone);

/// For the engine's stock widgets: `AddSlider(card, "Speed", region, Theme::Skin())`.
WidgetSkin Skin();

/// The two looks of a button that is switched by material.
MaterialPtr EnabledLook();
MaterialPtr DisabledLook();

} // namespace Game::Theme
