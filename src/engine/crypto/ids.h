#pragma once

#include <cstdint>
#include <string>

namespace Engine {

class Random;

/// A random (version 4) GUID: 36 characters, 8-4-4-4-12 lower-case hexadecimal digits.
std::string NewGuid();
/// The same from a seeded generator, for an id that is part of the world and must not differ between equal runs.
std::string NewGuid(Random& random);

/// A ULID: 26 characters that sort by the time given and end in 80 random bits.
std::string NewUlid(std::int64_t unixMilliseconds);

} // namespace Engine
