#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The 32 bytes of the digest.
std::string Sha256(std::string_view data);
std::string HmacSha256(std::string_view key, std::string_view data);

/// Two lower-case hexadecimal digits for each byte.
std::string ToHex(std::string_view bytes);

/// Bytes that nobody can predict. They do not come from the game's seeded generator.
std::string SecureRandomBytes(std::size_t count);

} // namespace Engine
