/*
 * Encrypts and decrypts whole messages laid out as nonce, encrypted text and tag. Both directions
 * share `Run`, then differ in the order of the last two steps: encryption finishes and reads the
 * tag, decryption supplies the tag and lets finishing verify it. OpenSSL failures throw, except
 * that a failure at decryption's tag steps gives an empty result.
 */
#include "engine/crypto/cipher.h"

#include <memory>

#include <openssl/evp.h>

#include "engine/crypto/digest.h"
#include "engine/crypto/openssl_support.h"

namespace Engine {
namespace {

using namespace OpenSsl;
using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Part of the key derivation: with another value, messages encrypted earlier no longer decrypt.
constexpr std::string_view kKeySalt = "Engine::Cipher 1";
// The default nonce length of GCM in OpenSSL, which is why `Run` never sets one.
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

enum Direction { kDecrypt = 0, kEncrypt = 1 };

/// Runs `input` through the cipher into `output`; what remains is to deal with the tag.
Context Run(Direction direction, std::string_view key, std::string_view nonce, std::string_view input,
            std::string& output) {
    Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // GCM does not pad, so the output is exactly as long as the input.
    output.resize(input.size());
    int written = 0;
    Check(context && EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, In(key), In(nonce), direction) == 1 &&
              EVP_CipherUpdate(context.get(), Out(output), &written, In(input), Length(input)) == 1,
          "AES");
    return context;
}

// When decrypting, this is the step that compares the tag. GCM has no bytes left to write here, so
// `rest` is dropped.
bool Finish(const Context& context) {
    unsigned char rest[EVP_MAX_BLOCK_LENGTH];
    int written = 0;
    return EVP_CipherFinal_ex(context.get(), rest, &written) == 1;
}

bool ExchangeTag(const Context& context, int operation, std::string& tag) {
    return EVP_CIPHER_CTX_ctrl(context.get(), operation, Length(tag), tag.data()) == 1;
}

} // namespace

// The extract step of HKDF, whose result is exactly one key long.
Cipher::Cipher(std::string_view password) : _key(HmacSha256(kKeySalt, password)) {}

std::string Cipher::Encrypt(std::string_view text) const {
    // Drawn anew for each message, because GCM loses its protection when a nonce repeats under the
    // same key.
    const std::string nonce = SecureRandomBytes(kNonceSize);
    std::string encrypted;
    std::string tag(kTagSize, '\0');
    const Context context = Run(kEncrypt, _key, nonce, text, encrypted);
    // The tag exists only once the encryption is finished.
    Check(Finish(context) && ExchangeTag(context, EVP_CTRL_GCM_GET_TAG, tag), "AES");
    return nonce + encrypted + tag;
}

std::optional<std::string> Cipher::Decrypt(std::string_view message) const {
    // An empty text still makes 28 bytes, so anything shorter cannot be a message.
    if (message.size() < kNonceSize + kTagSize) {
        return std::nullopt;
    }
    // Of 33 bytes, the first 12 are the nonce, the next 5 the text and the last 16 the tag.
    const auto encrypted = message.substr(kNonceSize, message.size() - kNonceSize - kTagSize);
    std::string tag(message.substr(message.size() - kTagSize));
    std::string text;
    const Context context = Run(kDecrypt, _key, message.substr(0, kNonceSize), encrypted, text);
    // Until this succeeds `text` is unverified and must not reach the caller.
    if (!ExchangeTag(context, EVP_CTRL_GCM_SET_TAG, tag) || !Finish(context)) {
        return std::nullopt;
    }
    return text;
}

} // namespace Engine
