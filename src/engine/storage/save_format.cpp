/*
 * Takes the plain or the encrypted path by whether the constructor made a cipher. An encrypted
 * text is framed on the way out, and on the way in the frame is checked and stripped before the
 * cipher sees its message.
 */
#include "engine/storage/save_format.h"

#include "engine/crypto/digest.h"
#include "engine/storage/file_system.h"

namespace Engine {
namespace {

using namespace std::string_view_literals;

// The `sv` literal keeps the zero bytes; read as a C string, the signature would end at its first
// byte and be empty.
constexpr std::string_view kSignature = "\0SAVE\0\1\0"sv;
constexpr std::size_t kChecksumSize = 8;

std::string Checksum(std::string_view bytes) {
    return Sha256(bytes).substr(0, kChecksumSize);
}

} // namespace

SaveFormat::SaveFormat(SaveSettings settings) : _settings(std::move(settings)) {
    if (_settings.encryption == Encryption::Aes) {
        _cipher.emplace(_settings.password);
    }
}

std::string SaveFormat::Encode(std::string text) const {
    if (!_cipher) {
        if (IsBinary(text)) {
            throw StorageError("A plain save file holds text only");
        }
        return text;
    }
    std::string bytes = std::string(kSignature) + _cipher->Encrypt(text);
    return bytes += Checksum(bytes);
}

std::optional<std::string> SaveFormat::Decode(std::string_view bytes) const {
    if (!_cipher) {
        return IsBinary(bytes) ? std::nullopt : std::optional<std::string>(bytes);
    }
    if (!IsSoundlyEncrypted(bytes)) {
        return std::nullopt;
    }
    bytes.remove_prefix(kSignature.size());
    bytes.remove_suffix(kChecksumSize);
    return _cipher->Decrypt(bytes);
}

bool SaveFormat::IsBinary(std::string_view bytes) {
    return bytes.find('\0') != std::string_view::npos;
}

bool SaveFormat::IsSoundlyEncrypted(std::string_view bytes) {
    // The size is tested before the subtraction, which would wrap on shorter input. With 8 bytes
    // each for signature and checksum, 16 is the least that passes.
    return bytes.starts_with(kSignature) && bytes.size() >= kSignature.size() + kChecksumSize &&
           bytes.ends_with(Checksum(bytes.substr(0, bytes.size() - kChecksumSize)));
}

} // namespace Engine
