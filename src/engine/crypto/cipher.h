#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Authenticated encryption (AES-256-GCM) under a key that is derived once from a password.
/// The password is expected to be long and random: it is not stretched.
class Cipher {
public:
    explicit Cipher(std::string_view password);

    /// A fresh nonce, the encrypted text and its tag.
    std::string Encrypt(std::string_view text) const;
    /// Empty when the message was changed in any way, or was made with another password.
    std::optional<std::string> Decrypt(std::string_view message) const;

private:
    std::string _key;
};

} // namespace Engine
