#pragma once

#include "engine/core/ref.h"
#include "services_sdk/models/params.h"

namespace TandrilSDK {

class IAdMediationAdapter;
class IAnalyticsAdapter;
class IAttributionAdapter;
class IIAPAdapter;
class ISocialAdapter;
struct AppSettings;
struct TandrilSettings;

/// All that a game asks of the SDK. What the SDK tells the game is in `TandrilCallbacks`.
namespace Tandril {

inline constexpr std::string_view kSdkVersionString = "v0.5.7";

/// Starts the SDK, once. `TandrilCallbacks::OnSDKInitialized` follows in a later frame, unless the backend demands an
/// update or blocks the user.
void Initialize();
bool IsReady();

TandrilSettings& Settings();
/// The backend's, or the built-in defaults while there are none.
const TandrilSDK::AppSettings& AppSettings();

/// Before the SDK is ready these two warn, and the first may be empty.
std::string TandrilId();
std::string ClientId();
std::string VendorId();
std::string BundleId();
bool IsFirstOpen();

/// The native plugin's answers, asked anew each time.
std::string TestBridge(const std::string& arg);
std::string GetSdkVersion();
std::string GetAppVersion();
std::string GetAppBuildNumber();
std::string GetConsentStatus();
std::string GetAdvertisementId();

/// Shows the backend's terms if they are required; `force` makes them so.
void ShowTermsOfServicePopup(bool force);
void ShowAlert(const std::string& title, const std::string& message);
/// An empty title or message is replaced by a general one.
void ShowForceUpdate(const std::string& title, const std::string& message);
/// Opens the mail app with a message to support that carries the user's ids.
void ShowSupportView(std::string_view subject, std::string_view body);

/// Events go out late in the frame, if the backend's app settings allow them.
void LevelStarted(int level, std::string levelName, std::optional<Params> parameters = {});
void LevelSucceeded(int level, std::string levelName, std::optional<Params> parameters = {});
void LevelFailed(int level, std::string levelName, std::optional<Params> parameters = {});
void Event(std::string_view name, int level, std::optional<Params> parameters = {});
void Transaction(std::string_view name, int level, std::string source, std::int64_t amount, std::int64_t remainAmount,
                 std::optional<Params> parameters = {});
void AdImpression(std::string_view name, std::optional<Params> parameters = {});

/// Empty when that adapter is not installed. The interfaces are in `adapters/vendor_adapters.h`.
Ref<IAttributionAdapter> AttributionAdapter();
Ref<IAdMediationAdapter> AdMediationAdapter();
Ref<IIAPAdapter> IAPAdapter();
Ref<ISocialAdapter> SocialAdapter();
Ref<IAnalyticsAdapter> AnalyticsAdapter();

} // namespace Tandril
} // namespace TandrilSDK
