#pragma once

#include <map>

#include "engine/core/platform.h"
#include "engine/core/ref.h"
#include "engine/native/java_bridge.h"
#include "engine/native/social_vendor.h"
#include "engine/native/store_review.h"

namespace Host {

/// A Java side written in C++: the engine's player class with its activity, and the services SDK's controller.
class JavaStandIn final : public Engine::IJavaBridge {
public:
    JavaStandIn();

    /// By their full names. A test may replace or remove one.
    std::map<std::string, Engine::JavaHandle, std::less<>> classes;

    Engine::JavaHandle FindClass(std::string_view name) override;
};

/// A social network that is never contacted: it only notes what it is told.
class SocialStandIn final : public Engine::ISocialVendor {
public:
    bool failsToInitialize = false;

    Engine::SocialVendorOptions options;
    int activations = 0;
    bool collectsAdvertiserId = false;
    bool tracksAdvertiser = false;

    void Initialize(const Engine::SocialVendorOptions& given, std::function<void()> onComplete) override;
    bool IsInitialized() const override { return _initializedApp.IsAlive(); }
    void ActivateApp() override { ++activations; }
    void SetAdvertiserIdCollection(bool enabled) override { collectsAdvertiserId = enabled; }
    void SetAdvertiserTracking(bool enabled) override { tracksAdvertiser = enabled; }

private:
    /// A restart makes a new app, for which the vendor has not been initialised.
    Engine::Owner _initializedApp;
};

/// A store whose review prompt is a dialog in the window. The answer goes nowhere.
class ReviewStandIn final : public Engine::IStoreReview {
public:
    /// What the two steps end with.
    Engine::ReviewError requestError = Engine::ReviewError::NoError;
    Engine::ReviewError launchError = Engine::ReviewError::NoError;

    Engine::ReviewStep RequestTicket() override;
    Engine::ReviewStep Launch(const std::string& ticket) override;
};

/// What both hosts have in place of a phone's native libraries.
struct StandIns {
    JavaStandIn java;
    SocialStandIn social;
    ReviewStandIn review;

    void ProvideTo(Engine::Platform& platform);
};

} // namespace Host
