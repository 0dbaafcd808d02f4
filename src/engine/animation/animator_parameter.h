#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// The number that stands for a parameter's name, the same in every animator.
constexpr int AnimatorId(std::string_view name) {
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (const char letter : name) {
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    }
    return static_cast<int>(hash);
}

/// A parameter of an animator, given by its name or by its `AnimatorId`.
struct AnimatorParameter {
    int id;

    constexpr AnimatorParameter(int id) : id(id) {}
    constexpr AnimatorParameter(std::string_view name) : id(AnimatorId(name)) {}
    constexpr AnimatorParameter(const char* name) : id(AnimatorId(name)) {}
    AnimatorParameter(const std::string& name) : id(AnimatorId(name)) {}
};

} // namespace Engine
