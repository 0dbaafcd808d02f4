/*
 * Checks HMAC-SHA-256 against known digests, encryption by round trip and by damage, and ids by
 * their pattern and by two of them differing.
 */
#include <gmock/gmock.h>

#include "engine/crypto/cipher.h"
#include "engine/crypto/digest.h"
#include "engine/crypto/ids.h"

namespace Engine {
namespace {

using testing::MatchesRegex;

TEST(Digest, HmacMatchesThePublishedVectors) {
    EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(ToHex(HmacSha256({}, {})), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

TEST(Cipher, NoticesEveryChangedByteAndNeverRepeatsItself) {
    const Cipher cipher("password");
    const std::string message = cipher.Encrypt("500 dollars");
    EXPECT_EQ(cipher.Decrypt(message), "500 dollars");
    EXPECT_NE(cipher.Encrypt("500 dollars"), message);
    EXPECT_FALSE(Cipher("Password").Decrypt(message));
    // Flips the lowest bit of byte i, then cuts the message to its first i bytes; both must fail
    // at every position, the cut to nothing included.
    for (std::size_t i = 0; i < message.size(); ++i) {
        std::string changed = message;
        changed[i] ^= 1;
        EXPECT_FALSE(cipher.Decrypt(changed)) << i;
        EXPECT_FALSE(cipher.Decrypt(message.substr(0, i))) << i;
    }
}

TEST(Ids, HaveTheirStandardForms) {
    EXPECT_THAT(NewGuid(), MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    // A ULID begins with its 48-bit time as ten base-32 digits, so 0x0123456789AB gives
    // 014D2PF2DB; sixteen random digits follow.
    EXPECT_THAT(NewUlid(0x0123456789AB), MatchesRegex("014D2PF2DB[0-9A-HJKMNP-TV-Z]{16}"));
    EXPECT_NE(NewGuid(), NewGuid());
    EXPECT_NE(NewUlid(1), NewUlid(1));
}

} // namespace
} // namespace Engine
