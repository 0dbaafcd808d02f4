#pragma once

#include <string>
#include <vector>

#include "engine/device/analytics_vendor.h"
#include "framework/managers/level_context.h"
#include "framework/singleton/singleton.h"

namespace VeskStudio {

/// The only part of a game that talks to the analytics vendor. The shapes of its events are our analytics format.
class AnalyticsManager final : public Singleton<AnalyticsManager> {
public:
    Ref<ILevelContext> levelContext;

    /// The score of progression events.
    int Money() const { return levelContext->Money(); }

    /// Takes the level context that all events carry until the next load, and reports the level as started.
    void OnLevelLoad();
    void OnLevelSuccess() const { SendProgression(ProgressionStatus::Complete); }
    void OnLevelFail() const { SendProgression(ProgressionStatus::Fail); }
    void OnClickRestartButton() const { SendEvent("restart_button_clicked", {}); }

    /// Sends a design event with the level context, followed by `fields`.
    /// Throws, and sends nothing, when a field repeats a name.
    void SendEvent(const std::string& key, const AnalyticsFields& fields) const;
    /// Sends a design event whose id is the labels in lower case, joined with ":". Never fails.
    void SendEvent(const std::vector<std::string>& labels) const;

private:
    void OnCreate() override;

    void SendProgression(ProgressionStatus status) const;

    int _currentLevel = 0;
    int _displayingLevel = 0;
    AnalyticsValue _sceneName;
};

} // namespace VeskStudio
