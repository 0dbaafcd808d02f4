/*
 * Builds textual ids from random bytes. Both GUID functions differ only in where their 16 bytes
 * come from and share the formatting; the ULID puts its time digits before the random ones.
 */
#include "engine/crypto/ids.h"

#include "engine/core/random.h"
#include "engine/crypto/digest.h"

namespace Engine {
namespace {

constexpr std::size_t kGuidBytes = 16;

std::string GuidOf(std::string bytes) {
    constexpr std::size_t kVersionByte = 6;
    constexpr std::size_t kVariantByte = 8;
    // Overwrites the upper half of the byte with version 4: 0xAB becomes 0x4B.
    bytes[kVersionByte] = static_cast<char>((bytes[kVersionByte] & 0x0F) | 0x40);
    // Sets the top two bits to the variant 10: 0xC5 becomes 0x85.
    bytes[kVariantByte] = static_cast<char>((bytes[kVariantByte] & 0x3F) | 0x80);
    std::string guid = ToHex(bytes);
    // Positions in the finished text, so they must be inserted in ascending order.
    for (const std::size_t hyphen : {8, 13, 18, 23}) {
        guid.insert(hyphen, 1, '-');
    }
    return guid;
}

} // namespace

std::string NewGuid() {
    return GuidOf(SecureRandomBytes(kGuidBytes));
}

std::string NewGuid(Random& random) {
    std::string bytes(kGuidBytes, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random.NextBits());
    }
    return GuidOf(std::move(bytes));
}

std::string NewUlid(std::int64_t unixMilliseconds) {
    constexpr std::string_view kDigits = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    constexpr int kBitsPerDigit = 5;
    constexpr int kTimeDigits = 10;
    constexpr std::size_t kRandomDigits = 16;
    std::string ulid;
    // The highest digit comes first and the alphabet ascends in ASCII, so texts sort as their
    // times do. 33 ms gives "0000000011".
    for (int digit = kTimeDigits - 1; digit >= 0; --digit) {
        ulid += kDigits[(static_cast<std::uint64_t>(unixMilliseconds) >> (digit * kBitsPerDigit)) % kDigits.size()];
    }
    for (const unsigned char byte : SecureRandomBytes(kRandomDigits)) {
        // 256 is a multiple of 32, so the remainder favours no digit.
        ulid += kDigits[byte % kDigits.size()];
    }
    return ulid;
}

} // namespace Engine
