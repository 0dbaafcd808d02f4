/*
 * Wraps OpenSSL's one-shot hashing and random functions so that they take and return strings of
 * raw bytes. Each result is allocated at full size first and then written in place; a failure
 * throws.
 */
#include "engine/crypto/digest.h"

#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "engine/crypto/openssl_support.h"

namespace Engine {

using namespace OpenSsl;

std::string Sha256(std::string_view data) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    Check(SHA256(In(data), data.size(), Out(digest)) != nullptr, "SHA-256");
    return digest;
}

std::string HmacSha256(std::string_view key, std::string_view data) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    Check(HMAC(EVP_sha256(), In(key), Length(key), In(data), data.size(), Out(digest), nullptr) != nullptr, "HMAC");
    return digest;
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    // Unsigned, since a negative `char` would give a negative index. The byte 0xAF becomes "af".
    for (const unsigned char byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return hex;
}

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // Without the check, a failed draw would pass off the zero bytes as random.
    Check(RAND_bytes(Out(bytes), Length(bytes)) == 1, "Drawing random bytes");
    return bytes;
}

} // namespace Engine
