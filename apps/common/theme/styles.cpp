/*
 * Supplies the looks that the other theme code builds with: text styles, sprites, a widget skin
 * and two materials. Pictures are loaded by name from a folder per kind, while slabs are painted
 * from an SVG template filled with the colours of a tone. Painted slabs and the materials are kept
 * in one `Made`, reached through the current app, so later calls get the same ones again.
 */
#include "apps/common/theme/styles.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/graphics/color32.h"

namespace Game::Theme {
namespace {

// Of the 72 units of the picture, 34 on either side stay unstretched, which leaves a middle of 4.
// The rounded corners (radius 24) and the shine lie within the border, so they keep their form at
// other sizes.
constexpr float kSlabBorder = 34;
constexpr std::string_view kSlabSvg = R"svg(<svg width="72" height="72">
  <rect x="0.5" y="0.5" width="71" height="71" rx="24" fill="{edge}"/>
  <rect x="3.5" y="3.5" width="65" height="65" rx="21" fill="{lip}"/>
  <rect x="3.5" y="3.5" width="65" height="58" rx="21" fill="{light}"/>
  <rect x="3.5" y="8" width="65" height="53.5" rx="20" fill="{face}"/>
  <ellipse cx="16" cy="15" rx="5" ry="3" transform="rotate(-38 16 15)" fill="#fff" fill-opacity="0.75"/>
</svg>)svg";

/// What has been made from code, so that equal things share a texture or a material.
struct Made {
    std::vector<std::pair<Tone, Sprite>> slabs;
    MaterialPtr enabled = Material::Create({});
    MaterialPtr disabled = Material::Create({.saturation = 0});
};

// Alpha is dropped, so slabs are painted opaque. For example 255, 127, 178 becomes "#ff7fb2".
std::string SvgColor(Color32 color) {
    return fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b);
}

Sprite PaintSlab(const Tone& tone) {
    const std::string svg =
        fmt::format(kSlabSvg, fmt::arg("edge", SvgColor(tone.edge)), fmt::arg("lip", SvgColor(tone.lip)),
                    fmt::arg("light", SvgColor(tone.light)), fmt::arg("face", SvgColor(tone.face)));
    return {Texture::FromSvg("slab", svg), SpriteBorder::All(kSlabBorder)};
}

} // namespace

TextStyle Body(float size, Color color, TextAlign align) {
    return {.size = size, .color = color, .bold = true, .align = align, .shrinkToFit = true};
}

TextStyle Headline(float size, Color outline, TextAlign align) {
    TextStyle style = Body(size, kWhite, align);
    style.outlineWidth = 0.11f;
    style.outlineColor = outline;
    style.shadowOffset = {0, -0.07f};
    style.shadowColor = outline;
    return style;
}

Sprite Icon(std::string_view name) {
    return Sprite::Load(fmt::format("icons/{}", name));
}

Sprite Glyph(std::string_view name) {
    return Sprite::Load(fmt::format("glyphs/{}", name));
}

Sprite Shape(std::string_view name) {
    return Sprite::Load(fmt::format("shapes/{}", name));
}

Sprite Slab(const Tone& tone) {
    auto& slabs = App::Current().Get<Made>().slabs;
    // Compares all four shades, so two tones with equal colours share one slab even if they were
    // made apart.
    const auto found = std::ranges::find(slabs, tone, &std::pair<Tone, Sprite>::first);
    // Paints only when the tone is new. The sprite is returned by value, so growth of the vector
    // cannot invalidate what a caller holds.
    return found != slabs.end() ? found->second : slabs.emplace_back(tone, PaintSlab(tone)).second;
}

WidgetSkin Skin() {
    return {.accent = kPink.face,
            .field = kWhite,
            .track = kPaper.lip,
            .text = Body(24),
            .cornerRadius = 18,
            .arrow = Glyph("chevron_down")};
}

MaterialPtr EnabledLook() {
    return App::Current().Get<Made>().enabled;
}

MaterialPtr DisabledLook() {
    return App::Current().Get<Made>().disabled;
}

} // namespace Game::Theme
