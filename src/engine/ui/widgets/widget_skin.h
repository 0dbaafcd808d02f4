#pragma once

#include "engine/graphics/sprite.h"
#include "engine/graphics/text/text_style.h"

namespace Engine {

/// The look of the stock widgets.
struct WidgetSkin {
    /// Buttons, slider fills, handles, the caret and the rim of a list.
    Color accent = Color::Hex(0x5B8DEF);
    /// Behind typed text and in lists.
    Color field = Color::Hex(0xEEF1F7);
    /// What handles run along, and the chosen row of a list.
    Color track = Color::Hex(0xD5DBE8);
    /// On fields and in lists. Buttons take it in bold white.
    TextStyle text{.size = 24, .color = Color::Hex(0x2B3040), .shrinkToFit = true};
    float cornerRadius = 14;
    /// Optional: the mark at the right end of a dropdown.
    Sprite arrow;
};

} // namespace Engine
