#pragma once

#include <functional>
#include <string>

namespace Engine {

struct SocialVendorOptions {
    std::string appId;
    std::string clientToken;
    /// These five only matter in a browser.
    bool cookie = false;
    bool logging = false;
    bool status = false;
    bool parsePageMarkup = false;
    bool frictionlessRequests = false;
    std::string locale;
};

/// The social network's own SDK: `app.Host<ISocialVendor>()`.
class ISocialVendor {
public:
    virtual ~ISocialVendor() = default;

    /// `onComplete` runs later on the main thread, whether or not it worked.
    virtual void Initialize(const SocialVendorOptions& options, std::function<void()> onComplete) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserIdCollection(bool enabled) = 0;
    virtual void SetAdvertiserTracking(bool enabled) = 0;
};

} // namespace Engine
