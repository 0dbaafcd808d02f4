#include "framework/remote_config/remote_config_parser.h"

#include <charconv>

#include "engine/json/records.h"
#include "engine/text/regex.h"
#include "framework/prelude.h"

namespace VeskStudio {
namespace {

constexpr int kNoLevel = -1;

/// 3 for "lvl_3", and for "3".
int LevelOf(std::string_view key) {
    const std::string rest =
        Regex(fmt::format("{}{}", ReservedKeys::kLvl, ReservedKeys::kKeyDelimiter)).Replace(key, "");
    int level = kNoLevel;
    if (const auto match = Regex(R"(^\s*(?:\+(?!-))?(-?[0-9]+)\s*$)").Match(rest)) {
        const std::string& number = match->groups[1];
        std::from_chars(number.data(), number.data() + number.size(), level);
    }
    return level;
}

IdleRemoteLevels ReadLevels(const Json::Members& members) {
    IdleRemoteLevels levels;
    for (const auto& [key, value] : members) {
        const auto item = FromJson<IdleRemoteItem>(value);
        const int level = LevelOf(key);
        if (level != kNoLevel && std::ranges::count(levels, level, &IdleRemoteLevels::value_type::first) == 0) {
            levels.emplace_back(level, item);
        }
    }
    return levels;
}

} // namespace

std::optional<std::string> IRemoteConfigParser::ParseId(std::string_view input) const {
    if (RegexId().empty()) {
        throw std::runtime_error("RegexId cannot be empty");
    }
    const auto match = Regex(RegexId(), {.singleLine = true, .explicitCapture = true}).Match(input);
    return match ? std::optional(match->value) : std::nullopt;
}

std::vector<std::string> IRemoteConfigParser::ParseIdList(const Json& remotes) const {
    std::vector<std::string> ids;
    try {
        for (const auto& [key, value] : JsonReader(remotes).Members()) {
            if (const auto id = ParseId(key); id && std::ranges::count(ids, *id) == 0) {
                ids.push_back(*id);
            }
        }
    } catch (const std::exception&) {
        return ids;
    }
    return ids;
}

std::optional<IdleRemotePropertyDictionary> IRemoteConfigParser::CreateProperty(IdleRemotePropertyType propertyType,
                                                                                const Json& jsonObject) const {
    IdleRemotePropertyDictionary property;
    try {
        const std::string text = jsonObject.ToText();
        const Json map = text.empty() ? Json() : Json::Parse(text);
        if (map.IsNull() || JsonReader(map).Members().empty()) {
            return std::nullopt;
        }
        property[propertyType] = ReadLevels(*map.AsObject());
    } catch (const std::runtime_error&) {
        return IdleRemotePropertyDictionary();
    }
    return property;
}

IdleRemoteItems IRemoteConfigParser::Create(const Json& remotes) const {
    IdleRemoteItems result;
    for (const std::string& id : ParseIdList(remotes)) {
        for (const auto& [type, name] : Enumerators<IdleRemotePropertyType>()) {
            const Json* value =
                remotes.Find(fmt::format("{1}{0}{2}{0}{3}", ReservedKeys::kKeyDelimiter, Prefix(), id, JsonName(type)));
            const auto property = value ? CreateProperty(type, *value) : std::nullopt;
            if (!property) {
                continue;
            }
            if (const auto [item, isNew] = result.emplace(id, *property); !isNew) {
                item->second.TryAdd(type, *property);
            }
        }
    }
    return result;
}

} // namespace VeskStudio
