/*
 * Builds event parameters and renders them in two passes, so the key/values travel as JSON text
 * inside the record's own JSON.
 */
#include "services_sdk/models/params.h"

#include "services_sdk/utilities/json_utils.h"

namespace TandrilSDK {

Params Params::New(const Json& dictionary) {
    Params parameters;
    // Anything but an object is ignored and leaves the parameters without members.
    if (dictionary.AsObject()) {
        parameters._keyValues = dictionary;
    }
    return parameters;
}

Params& Params::Set(std::string_view key, Json value) {
    _keyValues.Set(key, std::move(value));
    return *this;
}

Params& Params::Set(std::string data) {
    customData = std::move(data);
    return *this;
}

std::string Params::ToJson() {
    values = Utils::ToJsonOrEmpty(_keyValues);
    return values.empty() ? std::string() : Utils::ToJsonOrEmpty(*this);
}

} // namespace TandrilSDK
