#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "framework/remote_config/idle_remote_items.h"

namespace VeskStudio {

/// Reads the remote values of one kind of item. `remotes` is a JSON object whose keys look like
/// "building_farm_input_capacity" and whose values like `{"lvl_1": {"cost": 100}}`, as an object or as a text.
class IRemoteConfigParser {
public:
    virtual ~IRemoteConfigParser() = default;

    /// What the keys of this kind begin with.
    virtual std::string_view Prefix() const = 0;
    /// The pattern that matches the item id in such a key.
    virtual std::string_view RegexId() const = 0;

    /// Nothing when the key is not of this kind. Throws when `RegexId` is empty.
    std::optional<std::string> ParseId(std::string_view input) const;
    /// The distinct ids, in order. After an error: those found so far.
    std::vector<std::string> ParseIdList(const Engine::Json& remotes) const;
    /// The levels of one remote value. Nothing for an empty value, and no entry for one that cannot be read.
    std::optional<IdleRemotePropertyDictionary> CreateProperty(IdleRemotePropertyType propertyType,
                                                               const Engine::Json& jsonObject) const;
    IdleRemoteItems Create(const Engine::Json& remotes) const;
};

template <class T>
class RemoteConfigParser : public IRemoteConfigParser {
public:
    static constexpr char kDelimiter = ReservedKeys::kKeyDelimiter;
    static constexpr std::string_view kCapacity = ReservedKeys::kCapacity;
    static constexpr std::string_view kInputCapacity = ReservedKeys::kInputCapacity;
    static constexpr std::string_view kOutputCapacity = ReservedKeys::kOutputCapacity;
    static constexpr std::string_view kProduceDuration = ReservedKeys::kProduceDuration;
    static constexpr std::string_view kStackDuration = ReservedKeys::kStackDuration;
    static constexpr std::string_view kMovementSpeed = ReservedKeys::kMovementSpeed;
    static constexpr std::string_view kLevel = ReservedKeys::kLvl;

    static const T& Instance() { return Engine::App::Current().Get<T>(); }
};

class BuildingConfigParser final : public RemoteConfigParser<BuildingConfigParser> {
public:
    std::string_view Prefix() const override { return ReservedKeys::kBuildingPrefix; }
    std::string_view RegexId() const override { return "(?<=building_).*(?=_buy|_.*_capacity|_.*_speed|_.*_duration)"; }
};

class CharacterConfigParser final : public RemoteConfigParser<CharacterConfigParser> {
public:
    std::string_view Prefix() const override { return ReservedKeys::kCharacterPrefix; }
    std::string_view RegexId() const override { return "(?<=character_).*(?=_hire|_capacity|_.*_speed|_.*_duration)"; }
};

} // namespace VeskStudio
