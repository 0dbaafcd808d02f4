#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator_parameter.h"
#include "engine/core/describe.h"

namespace VeskStudio {

/// The animator ids of the names of `T`'s enumerators, and of any further keys.
template <Engine::DescribedEnum T>
class AnimationHasher {
public:
    explicit AnimationHasher(const std::vector<std::string>& keys = {}) {
        for (const auto& [value, name] : Engine::Enumerators<T>()) {
            _hashes.emplace(name, Engine::AnimatorId(name));
        }
        for (const std::string& key : keys) {
            _hashes.emplace(key, Engine::AnimatorId(key));
        }
    }

    /// Both throw `std::out_of_range` for a name that is not stored.
    int GetAnimationId(const std::string& key) const { return _hashes.at(key); }
    int GetAnimationId(T enumValue) const { return GetAnimationId(std::string(Engine::EnumName(enumValue))); }

    std::optional<int> TryGetAnimationId(T enumValue) const {
        const auto found = _hashes.find(Engine::EnumName(enumValue));
        return found == _hashes.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::map<std::string, int, std::less<>> _hashes;
};

} // namespace VeskStudio
