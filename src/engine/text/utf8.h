#pragma once

#include <string>
#include <string_view>

namespace Engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Takes the first character off UTF-8 `text`, which must not be empty. A byte that does not begin a well-formed
/// sequence is taken alone and reads as `kReplacementCharacter`.
char32_t TakeCodePoint(std::string_view& text);

std::string ToUtf8(char32_t character);

} // namespace Engine
