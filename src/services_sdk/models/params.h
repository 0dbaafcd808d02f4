#pragma once

#include "engine/json/json.h"
#include "services_sdk/prelude.h"

namespace TandrilSDK {

/// The parameters of an event: `Params::New().Set("coins", 5).Set("source", "chest")`.
class Params {
public:
    /// The JSON text of the key/values, as of the last `ToJson`.
    std::string values;
    std::string customData;

    /// Starts from a copy of a JSON object's members.
    static Params New(const Json& dictionary = {});

    /// `value` is a text, a number or a bool. It replaces an earlier one of that key.
    Params& Set(std::string_view key, Json value);
    Params& Set(std::string data);

    /// Fixes `values` and returns the record's JSON. A failure is logged and gives no text.
    std::string ToJson();

    static void Describe(auto& type) {
        type.Field("values", &Params::values);
        type.Field("customData", &Params::customData);
    }

private:
    Json _keyValues = Json::ObjectOf();
};

} // namespace TandrilSDK
