#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// What the files of this folder share when they call OpenSSL.
namespace Engine::OpenSsl {

inline const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

inline unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

inline int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

inline void Check(bool succeeded, const char* operation) {
    if (!succeeded) {
        throw std::runtime_error(std::string(operation) + " failed");
    }
}

} // namespace Engine::OpenSsl
