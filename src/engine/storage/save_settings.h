#pragma once

#include <string>

namespace Engine {

enum class Encryption { None, Aes };

/// How a save file is written, and so how it has to be read.
struct SaveSettings {
    Encryption encryption = Encryption::None;
    std::string password;

    static SaveSettings Plain() { return {}; }
    static SaveSettings Encrypted(std::string password) { return {Encryption::Aes, std::move(password)}; }

    bool operator==(const SaveSettings&) const = default;
};

} // namespace Engine
