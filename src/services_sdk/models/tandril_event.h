/*
 * Holds the event names as compile-time views of string literals, so they need no allocation and
 * stay valid for the whole run.
 */
#pragma once

#include <string_view>

/// The names of the SDK's own events.
namespace TandrilSDK::TandrilEvent {

inline constexpr std::string_view kAppOpen = "app_open";
inline constexpr std::string_view kAskConsent = "ask_consent";
inline constexpr std::string_view kAndroidReferral = "android_referral";
inline constexpr std::string_view kAdImpression = "ad_impression";
// The text starts with `set_`, unlike the constant's name, so a search for one can miss the other.
inline constexpr std::string_view kConsentStatus = "set_consent_status";
inline constexpr std::string_view kDiagnostic = "diagnostic";
inline constexpr std::string_view kDiagnosticLowMemory = "diagnostic_low_memory";
inline constexpr std::string_view kDiagnosticHeatmap = "diagnostic_heatmap";
inline constexpr std::string_view kForceUpdateSeen = "force_update_seen";
inline constexpr std::string_view kHashedOpenResponse = "hashed_open_response";
inline constexpr std::string_view kPreviousOfflineSession = "previous_offline_session";
// Text and constant differ here too: `set_device_push_token` adds both `set_` and `device_`.
inline constexpr std::string_view kPushToken = "set_device_push_token";
inline constexpr std::string_view kSdkInfo = "sdk_info";
inline constexpr std::string_view kSessionStart = "session_start";
inline constexpr std::string_view kSessionEnd = "session_end";
inline constexpr std::string_view kTransaction = "transaction";

} // namespace TandrilSDK::TandrilEvent
