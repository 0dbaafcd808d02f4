#include "services_sdk/callbacks/callback.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "services_sdk/utilities/tandril_logger.h"

namespace TandrilSDK {
namespace {

std::string TargetText(Owner owner) {
    const auto* component = dynamic_cast<const Component*>(owner.Get());
    return component ? fmt::format("{} ({})", component->GetObject().Name(), component->Type().name) : "";
}

} // namespace

Connection CallbackBase::Add(Subscription subscription) {
    std::erase_if(_subscriptions, [](const Subscription& each) { return !each.owner.IsAlive(); });
    TandrilLogger::Log(
        fmt::format("Listener has been added to {} callback: {}", TargetText(subscription.owner), EnumName(_type)));
    return _subscriptions.emplace_back(std::move(subscription)).connection;
}

Connection CallbackBase::Remove(const std::function<bool(const Subscription&)>& matches) {
    const auto latest = std::find_if(_subscriptions.rbegin(), _subscriptions.rend(), matches);
    if (latest == _subscriptions.rend()) {
        return Connection::None;
    }
    const Subscription removed = std::move(*latest);
    _subscriptions.erase(std::next(latest).base());
    TandrilLogger::Log(
        fmt::format("Listener has been removed from {} callback: {}", TargetText(removed.owner), EnumName(_type)));
    return removed.connection;
}

void CallbackBase::LogInvocation(const std::vector<std::string>& parameters) const {
    const char* label = parameters.size() > 1 ? ". Params: " : ". Param: ";
    TandrilLogger::Log(fmt::format("Invoking event: {}{}{}", EnumName(_type), parameters.empty() ? "" : label,
                                   fmt::join(parameters, ", ")));
}

std::string CallbackBase::TextOf(float value) {
    return fmt::to_string(value);
}

} // namespace TandrilSDK
