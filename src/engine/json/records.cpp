/*
 * Converts colours to a list of four channels, and back from such a list or from hexadecimal text.
 */
#include "engine/json/records.h"

#include <charconv>

namespace Engine::JsonDetail {

Json WriteColor(const Color& color) {
    return Json::ArrayOf({color.r, color.g, color.b, color.a});
}

Color ReadColor(const JsonReader& json) {
    const std::string* text = json.Value().AsString();
    if (!text) {
        const auto channels = json.As<Vec4>();
        return {channels.x, channels.y, channels.z, channels.w};
    }
    constexpr std::size_t kLengthWithAlpha = std::string_view("#RRGGBBAA").size();
    // Without alpha the colour is opaque: "#336699" becomes "#336699FF".
    const std::string hex = text->size() == kLengthWithAlpha ? *text : *text + "FF";
    const char* end = hex.data() + hex.size();
    std::uint32_t bits = 0;
    // The length is tested first, so the indexing is valid. Parsing must reach the end, which
    // rejects "#33669G".
    if (hex.size() != kLengthWithAlpha || hex[0] != '#' || std::from_chars(&hex[1], end, bits, 16).ptr != end) {
        json.Fail("a colour as #RRGGBB or #RRGGBBAA");
    }
    // The upper 24 bits are the colour and the lowest byte is alpha: 0x80 gives 128 / 255, about
    // 0.5.
    return Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
}

} // namespace Engine::JsonDetail
