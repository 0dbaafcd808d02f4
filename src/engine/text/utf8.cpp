/*
 * Reads and writes single characters as UTF-8. Both directions take their length limits from one
 * table, so they agree on how many bytes a character needs.
 */
#include "engine/text/utf8.h"

#include <array>
#include <bit>

namespace Engine {
namespace {

/// By the length of a sequence, the lowest character that needs it.
constexpr std::array<char32_t, 5> kFirstOfLength{0, 0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

} // namespace

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    text.remove_prefix(1);
    if (length == 0) {
        return lead;
    }
    // One leading set bit marks a continuation byte, which begins nothing; more than four, or more
    // bytes than remain, cannot be a sequence either.
    if (length == 1 || length >= kFirstOfLength.size() || length - 1 > text.size()) {
        return kReplacementCharacter;
    }
    char32_t character = lead & (0x7F >> length);
    for (const char next : text.substr(0, length - 1)) {
        if ((next & 0xC0) != 0x80) {
            return kReplacementCharacter;
        }
        character = character << 6 | (next & 0x3F);
    }
    // Refuses overlong forms, such as C0 80 for 0, and surrogates.
    if (character < kFirstOfLength[length] || !IsCharacter(character)) {
        return kReplacementCharacter;
    }
    // Only a complete sequence gives up its other bytes, so after a failure reading resumes one
    // byte on.
    text.remove_prefix(length - 1);
    return character;
}

std::string ToUtf8(char32_t character) {
    if (character < kFirstOfLength[2]) {
        return {static_cast<char>(character)};
    }
    const std::size_t length = character < kFirstOfLength[3] ? 2 : character < kFirstOfLength[4] ? 3 : 4;
    std::string bytes(length, '\0');
    for (std::size_t i = length - 1; i > 0; --i, character >>= 6) {
        bytes[i] = static_cast<char>(0x80 | (character & 0x3F));
    }
    // For length 3, 0xFF00 >> 3 is 0x1FE0, whose low byte E0 marks a three-byte lead.
    bytes[0] = static_cast<char>(0xFF00 >> length | character);
    return bytes;
}

} // namespace Engine
