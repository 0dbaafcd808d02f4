#pragma once

#include <string>
#include <vector>

#include "engine/json/converters.h"
#include "framework/prelude.h"
#include "framework/remote_config/idle_remote_items.h"

namespace VeskStudio {

struct NotificationMessage {
    std::string title;
    std::string body;

    bool operator==(const NotificationMessage&) const = default;

    static void Describe(auto& type) {
        type.Field("title", &NotificationMessage::title);
        type.Field("body", &NotificationMessage::body);
    }
};

/// All that can be configured from afar. A new one overrides nothing.
struct RemoteConfig {
    static NotificationMessage DefaultNotificationMessage() {
        return {"We miss you!", "Come and claim your money \U0001F911\U0001F911\U0001F911"};
    }

    std::vector<NotificationMessage> notificationMessages{DefaultNotificationMessage()};
    IdleRemoteItems buildings;
    IdleRemoteItems characters;

    static void Describe(auto& type) {
        type.Field("notificationMessages", &RemoteConfig::notificationMessages, StringListConverter());
    }
};

/// The app's store of remote configuration. It keeps its defaults until someone hands it remote values.
class RemoteConfigData {
public:
    static RemoteConfigData& Current() { return App::Current().Get<RemoteConfigData>(); }

    RemoteConfig configs;
    bool isReady = false;
    Signal<> onReady;

    /// Replaces `configs` by what `remotes`, a JSON object, holds. An error is logged and ends the reading; the store
    /// reports itself ready all the same. `localJson` is not used.
    void Initialize(const Json& remotes, std::string_view localJson = {});
};

} // namespace VeskStudio
