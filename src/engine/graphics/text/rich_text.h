#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/text/text_layout.h"

namespace Engine {

/// The characters of UTF-8 `text`, each with the weight and colour that the style and its tags give it; not yet placed.
std::vector<PlacedGlyph> ReadRichText(std::string_view text, const TextStyle& style);

} // namespace Engine
