#pragma once

#include <string>

#include "engine/core/signal.h"
#include "services_sdk/models/enums.h"

namespace TandrilSDK {

/// A vendor's SDK as the core starts it. An adapter reports progress from 0 to 1 with its own tag, and its result once.
class IAdapter {
public:
    using InitializedAction = std::function<void(bool success, const std::string& message)>;
    using ProgressAction = std::function<void(Tag source, float progress)>;

    virtual ~IAdapter() = default;

    /// Lower starts first.
    virtual int Order() const = 0;
    /// Whether its last initialisation succeeded.
    virtual bool IsInitialized() const = 0;
    /// Whether start-up waits for its result, for however long that takes.
    virtual bool WaitForInitialize() const = 0;
    /// Whether it has reported a result.
    virtual bool IsFinishedInitialization() const = 0;
    virtual void SetFinishedInitialization(bool finished) = 0;

    virtual Signal<bool, std::string>& OnInitialized() = 0;
    virtual Signal<Tag, float>& OnProgressChanged() = 0;
    /// Either action may be empty.
    virtual void Initialize(InitializedAction onInitialized, ProgressAction onProgressChanged) = 0;
};

/// The asset names under which the vendors' own settings are kept.
namespace AdapterConstants {

inline constexpr std::string_view kAdMediationSettingsAsset = "Tandril/AdMediationSettings";
inline constexpr std::string_view kSocialSettingsAsset = "Tandril/SocialSettings";

} // namespace AdapterConstants
} // namespace TandrilSDK
