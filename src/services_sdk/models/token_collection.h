#pragma once

#include <map>
#include <optional>
#include <string>

namespace TandrilSDK {

/// A value that differs by platform. Only Android's is kept.
class PlatformData {
public:
    PlatformData() = default;
    PlatformData(std::string_view ios, std::string android) : _android(std::move(android)) {}

    const std::string& Value() const { return _android; }
    void SetValue(std::string value) { _android = std::move(value); }
    const std::string& ToString() const { return _android; }

    static void Describe(auto& type) { type.Field("android", &PlatformData::_android); }

private:
    std::string _android;
};

/// Attribution event tokens by product id; empty until the remote configuration has given any.
using AttributionTokens = std::optional<std::map<std::string, PlatformData>>;

/// The app's attribution event tokens.
namespace TokenCollection {

AttributionTokens& AttributionEventTokens();
void SetAttributionTokens(AttributionTokens tokens);
/// Does nothing before there are tokens, or when the product has one.
void AddAttributionToken(const std::string& productId, std::string token);
/// Empty when the product has none.
std::string GetAttributionToken(const std::string& productId);

} // namespace TokenCollection
} // namespace TandrilSDK
