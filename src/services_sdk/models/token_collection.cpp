/*
 * Keeps one optional token map with the current app, which the functions here read, replace or
 * extend.
 */
#include "services_sdk/models/token_collection.h"

#include "engine/core/app.h"

namespace TandrilSDK::TokenCollection {

AttributionTokens& AttributionEventTokens() {
    return Engine::App::Current().Get<AttributionTokens>();
}

void SetAttributionTokens(AttributionTokens tokens) {
    AttributionEventTokens() = std::move(tokens);
}

void AddAttributionToken(const std::string& productId, std::string token) {
    if (auto& tokens = AttributionEventTokens()) {
        // try_emplace leaves an existing token untouched. The empty first argument is the iOS
        // value, which PlatformData drops.
        tokens->try_emplace(productId, "", std::move(token));
    }
}

std::string GetAttributionToken(const std::string& productId) {
    const auto& tokens = AttributionEventTokens();
    return tokens && tokens->contains(productId) ? tokens->at(productId).Value() : std::string();
}

} // namespace TandrilSDK::TokenCollection
