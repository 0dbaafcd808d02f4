#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

/// Where each line stands across its box.
enum class TextAlign { Left, Center, Right };

/// Where the lines together stand in the height of their box.
enum class TextAnchor { Top, Middle, Bottom };

/// How a text is set and painted.
struct TextStyle {
    /// The em size, in the units of the text's box. A line is 1.25 of it high and a capital 0.7.
    float size = 32.0f;
    Color color = kWhite;
    bool bold = false;
    TextAlign align = TextAlign::Center;
    TextAnchor anchor = TextAnchor::Middle;
    /// Breaks lines at spaces and between Chinese characters to keep within the box's width, if it has one.
    bool wrap = false;
    /// Lowers the size until the text fits its box, to a quarter at most.
    bool shrinkToFit = false;
    /// Obeys `<b>` and `<color=#RRGGBB>` (also `#RGB`, `#RRGGBBAA` and names such as `red`) with their closing tags.
    /// Anything else in angle brackets is shown as it stands.
    bool richText = true;
    /// Multiplies the distance between lines.
    float lineSpacing = 1.0f;

    /// As a share of `size`, up to 0.18.
    float outlineWidth = 0.0f;
    Color outlineColor = kBlack;
    /// As a share of `size`, y up; no shadow at zero. The shadow has the outline's shape.
    Vec2 shadowOffset{0.0f};
    Color shadowColor{0, 0, 0, 0.3f};

    bool operator==(const TextStyle&) const = default;
};

} // namespace Engine
