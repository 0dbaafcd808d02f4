#pragma once

#include "engine/core/log.h"
#include "engine/device/analytics_vendor.h"

namespace Host {

/// The desktop has no analytics vendor: events go to the log, and nowhere else.
class LoggedAnalytics final : public Engine::IAnalyticsVendor {
public:
    void Initialize() override {}
    void Send(const Engine::ProgressionEvent& event) override { Write(event); }
    void Send(const Engine::DesignEvent& event) override { Write(event); }

private:
    static void Write(const auto& event) { Engine::Log::Info("Analytics: {}", ToString(event)); }
};

} // namespace Host
