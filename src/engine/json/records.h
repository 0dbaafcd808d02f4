#pragma once

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/color.h"
#include "engine/core/describe.h"
#include "engine/core/math.h"
#include "engine/json/json_reader.h"

/// Typed values to and from JSON.
///
/// | type                                  | JSON                                                          |
/// |---------------------------------------|---------------------------------------------------------------|
/// | `bool`, numbers, `std::string`, `Json`| themselves                                                    |
/// | an enumeration                        | its name if it is described (its number is read too)          |
/// | `std::optional`                       | the value or null                                             |
/// | `std::vector`, `std::array`, sets     | a list                                                        |
/// | maps from texts, integers or enums    | an object                                                     |
/// | `Vec2`, `Vec3`, `Vec4`                | a list of numbers                                             |
/// | `Color`                               | a list of 4 numbers ("#RRGGBB" and "#RRGGBBAA" are read too)  |
/// | a type with `Describe`                | an object of its fields, in order                             |
/// | a type with `WriteJson` and `ReadJson`| what those two make of it                                     |
///
/// A field that the object lacks keeps its value. A record may check itself after it is read, and a field may
/// name a converter (see `converters.h`) and the number of entries that its list may hold (see `Entries`):
///
///     struct Price {
///         int amount = 10;
///         CostType type = CostType::Currency;
///
///         static void Describe(auto& type) {
///             type.Field("amount", &Price::amount);
///             type.Field("type", &Price::type, EnumConverter());
///         }
///         void Validate(const JsonReader& json) const { json.Require(amount > 0, "amount", "a price above 0"); }
///     };
///
/// A file written by hand (`Strictness::Strict`) is checked whole, also where it leaves something out: a record that
/// it lacks is checked as its default, field by field and by its `Validate`, as though it were given as `{}`, and a
/// list that it lacks is held to its `Entries` with the entries of its default. A field whose default is no record
/// and no list stands as it is; a record's `Validate` judges it.
namespace Engine {

template <class T>
Json ToJson(const T& value);

/// Reads into an existing value. Throws `JsonError`, which names the key and what was expected there.
template <class T>
void ReadValue(const JsonReader& json, T& value);

template <class T>
T FromJson(const Json& json, Strictness strictness = Strictness::Lenient) {
    return JsonReader(json, strictness).As<T>();
}

template <class T>
std::string ToJsonText(const T& value) {
    return ToJson(value).Dump();
}

template <class T>
T FromJsonText(std::string_view text, Strictness strictness = Strictness::Lenient) {
    return FromJson<T>(Json::Parse(text), strictness);
}

/// The converter of a field that names none. Others derive from it and replace one half or both.
struct JsonConverter {
    static Json Write(const auto& value) { return ToJson(value); }
    static void Read(const JsonReader& json, auto& value) { ReadValue(json, value); }
};

namespace JsonDetail {

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept GrowingList = requires(T& list, typename T::value_type item) { list.insert(list.end(), std::move(item)); };
template <class T>
concept FixedList = std::same_as<T, std::array<typename T::value_type, std::tuple_size<T>::value>>;
template <class T>
concept Vector = std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4>;

template <class T>
concept Record = Described<T> && !requires(T& value, const JsonReader& json) { value.ReadJson(json); };

Json WriteColor(const Color& color);
Color ReadColor(const JsonReader& json);

template <class Option>
constexpr bool kIsRule = std::same_as<Option, Entries> || std::same_as<Option, MayBeLeftOut>;

/// The field's converter: the first option that is no rule.
inline JsonConverter ConverterOf() {
    return {};
}
template <class First, class... Rest>
decltype(auto) ConverterOf(const First& first, const Rest&... rest) {
    if constexpr (kIsRule<First>) {
        return ConverterOf(rest...);
    } else {
        return (first);
    }
}

template <class... Options>
Entries EntriesOf(const Options&... options) {
    Entries entries;
    (
        [&] {
            if constexpr (std::same_as<Options, Entries>) {
                entries = options;
            }
        }(),
        ...);
    return entries;
}

template <class T>
struct RecordWriter : Describer {
    const T& record;
    Json::Members members;

    template <class... Options>
    void Field(std::string_view name, auto member, const Options&... options) {
        members.emplace_back(name, ConverterOf(options...).Write(record.*member));
    }
};

/// The entries of a value given for a list or a map; empty for a value of another kind, which its reader refuses.
template <class T>
std::optional<std::size_t> EntriesGiven(const Json& value) {
    if constexpr (Map<T>) {
        if (const auto* members = value.AsObject()) {
            return members->size();
        }
    } else if constexpr (GrowingList<T>) {
        if (const auto* items = value.AsArray()) {
            return items->size();
        }
    }
    return std::nullopt;
}

template <class T>
void ReadRecord(const JsonReader& json, T& record);

/// Holds a member that a file written by hand leaves out to the rules of one that it gives: see the top of this file.
template <class T>
void CheckLeftOut(const JsonReader& json, std::string_view name, T& value, const Entries& entries) {
    if constexpr (Record<T>) {
        static const Json kNoMembers{Json::Members()};
        ReadRecord(json.Member(name, kNoMembers), value);
    } else if constexpr (GrowingList<T> || Map<T>) {
        json.Member(name).RequireEntries(value.size(), entries.least, entries.most);
    }
}

template <class T>
struct RecordReader : Describer {
    T& record;
    const JsonReader& json;
    std::vector<std::string_view> names;

    template <class... Options>
    void Field(std::string_view name, auto member, const Options&... options) {
        using Value = std::remove_cvref_t<decltype(record.*member)>;
        names.push_back(name);
        const Json* value = json.Value().Find(name);
        if (value && (!value->IsNull() || Optional<Value> || json.IsStrict())) {
            const JsonReader reader = json.Member(name, *value);
            // Before the entries are read, so that a list far too long costs nothing.
            if (const auto count = EntriesGiven<Value>(*value); count && json.IsStrict()) {
                const Entries entries = EntriesOf(options...);
                reader.RequireEntries(*count, entries.least, entries.most);
            }
            ConverterOf(options...).Read(reader, record.*member);
        } else if (json.IsStrict() && !(std::same_as<Options, MayBeLeftOut> || ...)) {
            CheckLeftOut(json, name, record.*member, EntriesOf(options...));
        }
    }
};

template <class T>
void ReadRecord(const JsonReader& json, T& record) {
    json.Members();
    RecordReader<T> reader{{}, record, json, {}};
    T::Describe(reader);
    if (json.IsStrict()) {
        json.RejectMembersOtherThan(reader.names);
    }
    if constexpr (requires { record.Validate(json); }) {
        record.Validate(json);
    }
}

template <class E>
Json WriteEnum(E value) {
    if constexpr (DescribedEnum<E>) {
        if (const std::string_view name = EnumName(value); !name.empty()) {
            return name;
        }
    }
    return static_cast<std::underlying_type_t<E>>(value);
}

template <class E>
E ReadEnum(const JsonReader& json) {
    if constexpr (DescribedEnum<E>) {
        std::vector<std::string_view> names;
        for (const auto& [value, name] : Enumerators<E>()) {
            names.push_back(name);
            if (json.Value() == Json(name) || json.Value().AsInteger() == static_cast<std::int64_t>(value)) {
                return value;
            }
        }
        json.FailAsNoneOf(names);
    } else {
        return static_cast<E>(json.As<std::underlying_type_t<E>>());
    }
}

template <class T>
void ReadMap(const JsonReader& json, T& map) {
    using Key = typename T::key_type;
    T result;
    for (const auto& [name, value] : json.Members()) {
        const Json keyJson = std::same_as<Key, std::string> ? name : Json::TryParse(name).value_or(name);
        ReadValue(json.Member(name, value), result[json.Member(name, keyJson).As<Key>()]);
    }
    map = std::move(result);
}

template <class T>
void ReadList(const JsonReader& json, T& list) {
    T result;
    for (std::size_t i = 0; i < json.Items().size(); ++i) {
        result.insert(result.end(), json.Item(i).As<typename T::value_type>());
    }
    list = std::move(result);
}

template <class T>
void ReadFixedList(const JsonReader& json, T& list, int size) {
    json.RequireItems(size);
    for (int i = 0; i < size; ++i) {
        ReadValue(json.Item(i), list[i]);
    }
}

} // namespace JsonDetail

template <class T>
Json ToJson(const T& value) {
    using namespace JsonDetail;
    if constexpr (requires { value.WriteJson(); }) {
        return value.WriteJson();
    } else if constexpr (std::is_enum_v<T>) {
        return WriteEnum(value);
    } else if constexpr (std::is_convertible_v<const T&, Json>) {
        return value;
    } else if constexpr (std::same_as<T, Color>) {
        return WriteColor(value);
    } else if constexpr (Vector<T>) {
        Json::Items numbers;
        for (int i = 0; i < T::length(); ++i) {
            numbers.emplace_back(value[i]);
        }
        return Json(std::move(numbers));
    } else if constexpr (Optional<T>) {
        return value ? Engine::ToJson(*value) : Json();
    } else if constexpr (Map<T>) {
        Json::Members members;
        for (const auto& [key, item] : value) {
            members.emplace_back(Engine::ToJson(key).ToText(), Engine::ToJson(item));
        }
        return Json(std::move(members));
    } else if constexpr (GrowingList<T> || FixedList<T>) {
        Json::Items items;
        for (const typename T::value_type& item : value) {
            items.push_back(Engine::ToJson(item));
        }
        return Json(std::move(items));
    } else {
        RecordWriter<T> writer{{}, value, {}};
        T::Describe(writer);
        return Json(std::move(writer.members));
    }
}

template <class T>
void ReadValue(const JsonReader& json, T& value) {
    using namespace JsonDetail;
    if constexpr (requires { value.ReadJson(json); }) {
        value.ReadJson(json);
    } else if constexpr (std::same_as<T, Json>) {
        value = json.Value();
    } else if constexpr (std::same_as<T, bool>) {
        value = json.Bool();
    } else if constexpr (std::integral<T>) {
        constexpr auto kMax = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(json.Integer(std::numeric_limits<T>::min(), kMax));
    } else if constexpr (std::same_as<T, float>) {
        value = json.Float();
    } else if constexpr (std::same_as<T, double>) {
        value = json.Number();
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.String();
    } else if constexpr (std::is_enum_v<T>) {
        value = ReadEnum<T>(json);
    } else if constexpr (std::same_as<T, Color>) {
        value = ReadColor(json);
    } else if constexpr (Vector<T>) {
        ReadFixedList(json, value, T::length());
    } else if constexpr (Optional<T>) {
        value = json.Value().IsNull() ? T() : T(json.As<typename T::value_type>());
    } else if constexpr (Map<T>) {
        ReadMap(json, value);
    } else if constexpr (GrowingList<T>) {
        ReadList(json, value);
    } else if constexpr (FixedList<T>) {
        ReadFixedList(json, value, static_cast<int>(value.size()));
    } else {
        ReadRecord(json, value);
    }
}

template <class T>
T JsonReader::As() const {
    T value{};
    ReadValue(*this, value);
    return value;
}

} // namespace Engine
