/*
 * Sends level and design events to the analytics vendor. `OnLevelLoad` stores the level's numbers
 * and scene name, and later events carry these stored values, so it must run before them; the
 * money is read afresh for each progression event.
 */
#include "framework/managers/analytics_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/extensions/string_extensions.h"

namespace VeskStudio {
namespace {

IAnalyticsVendor& Vendor() {
    return App::Current().Host<IAnalyticsVendor>();
}

} // namespace

void AnalyticsManager::OnCreate() {
    Vendor().Initialize();
    Singleton::OnCreate();
}

void AnalyticsManager::OnLevelLoad() {
    _currentLevel = levelContext->CurrentLevelIndex();
    _displayingLevel = levelContext->DisplayLevelIndex();
    _sceneName = levelContext->CurrentLevelSceneName();
    SendProgression(ProgressionStatus::Start);
}

void AnalyticsManager::SendProgression(ProgressionStatus status) const {
    Vendor().Send(ProgressionEvent{status, fmt::format("Level{}", _displayingLevel), Money()});
}

void AnalyticsManager::SendEvent(const std::string& key, const AnalyticsFields& fields) const {
    AnalyticsFields all{
        {"current_level", _currentLevel}, {"displaying_level", _displayingLevel}, {"scene_name", _sceneName}};
    for (const auto& [name, value] : fields) {
        // `all` grows as the loop runs, so this catches a clash with the level fields, such as
        // "scene_name", as well as a name given twice in `fields`. It throws before anything is
        // sent.
        if (std::ranges::find(all, name, &AnalyticsFields::value_type::first) != all.end()) {
            throw std::invalid_argument(fmt::format("The event '{}' already has a field '{}'", key, name));
        }
        all.emplace_back(name, value);
    }
    Vendor().Send(DesignEvent{key, static_cast<float>(_displayingLevel), std::move(all)});
}

void AnalyticsManager::SendEvent(const std::vector<std::string>& labels) const {
    if (labels.empty()) {
        return;
    }
    try {
        // The labels "Shop" and "Buy" give "shop:buy".
        const std::string id = StringExtensions::ToLower(fmt::to_string(fmt::join(labels, ":")));
        Vendor().Send(DesignEvent{id});
        // Reached only if sending did not throw.
        Log::Info("Event => {}", id);
    } catch (const std::exception&) {
        // These are sent in the middle of purchases, which a lost statistic must not interrupt.
        return;
    }
}

} // namespace VeskStudio
