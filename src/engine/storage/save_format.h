#pragma once

#include "engine/crypto/cipher.h"
#include "engine/storage/save_settings.h"

namespace Engine {

/// Turns the text of a save file into its bytes and back.
///
/// A plain file is the text itself. An encrypted one is a signature, the `Cipher`'s message and a checksum of both.
/// The checksum needs no password, which is what tells a damaged file from a sound one opened with the wrong settings.
class SaveFormat {
public:
    explicit SaveFormat(SaveSettings settings);

    const SaveSettings& Settings() const { return _settings; }

    std::string Encode(std::string text) const;
    /// Empty when the bytes were written with other settings, or were tampered with.
    std::optional<std::string> Decode(std::string_view bytes) const;

    /// Whether the bytes are anything but text. True of an encrypted file even after its signature is damaged.
    static bool IsBinary(std::string_view bytes);
    /// Whether the bytes are a whole encrypted file, under whatever password.
    static bool IsSoundlyEncrypted(std::string_view bytes);

private:
    SaveSettings _settings;
    std::optional<Cipher> _cipher;
};

} // namespace Engine
