/*
 * Carries the plugin's calls over to a Java controller and Java's events back. InitializePlugin
 * must run first: it stores the activity and the controller in JavaSide, which the other methods
 * reach through Call, Ask and CallOnUiThread. Until then, calls do nothing and questions get their
 * fallback. Events take the other way, through the callback proxy to HandleBackgroundCallback.
 */
#include "services_sdk/plugin/tandril_android_wrapper.h"

#include "engine/native/java_bridge.h"
#include "services_sdk/core/tandril_settings.h"
#include "services_sdk/utilities/enum_extensions.h"
#include "services_sdk/utilities/singleton.h"

namespace TandrilSDK {
namespace {

JavaHandle MakeBackgroundCallback() {
    // The interface name and "onEvent" must match the Java side, which has to pass the event's
    // JSON as a string in the first argument.
    auto callback = std::make_shared<JavaProxy>("com.veskstudio.tandrilsdk.BackgroundCallback");
    callback->DefineMethod("onEvent", [](const JavaArguments& arguments) {
        const auto& json = std::get<std::string>(arguments.at(0));
        TandrilLogger::Log("onEvent called with " + json);
        TandrilPlugin::HandleBackgroundCallback(json);
    });
    return callback;
}

// Shared by the whole app. The callback proxy is made together with this object, so it is ready
// when InitializePlugin passes it on; the two other handles stay empty until then.
struct JavaSide : Singleton<JavaSide> {
    JavaHandle backgroundCallback = MakeBackgroundCallback();
    JavaHandle currentActivity;
    JavaHandle tandrilController;
};

void Call(std::string_view method, const JavaArguments& arguments = {}) {
    if (const JavaHandle& controller = JavaSide::Instance().tandrilController) {
        controller->Call(method, arguments);
    }
}

// The answer must hold exactly the type Result, as nothing is converted. Ask<bool>("canShowAds",
// false) gives false when there is no controller, and also when Java answers with a text.
template <class Result>
Result Ask(std::string_view method, Result fallback, const JavaArguments& arguments = {}) {
    const JavaHandle& controller = JavaSide::Instance().tandrilController;
    const JavaValue answer = controller ? controller->Call(method, arguments) : JavaValue();
    const auto* result = std::get_if<Result>(&answer);
    return result ? *result : fallback;
}

// Does nothing without an activity. The method name and arguments are taken by value because the
// lambda may run after this function has returned; the controller is looked up only when it runs.
void CallOnUiThread(std::string method, JavaArguments arguments) {
    if (const JavaHandle& activity = JavaSide::Instance().currentActivity) {
        activity->Call("runOnUiThread", {JavaProxy::Runnable([=] { Call(method, arguments); })});
    }
}

} // namespace

void TandrilAndroidWrapper::InitializePlugin(const std::string& args) {
    // The settings are read first, so if they are missing the stored handles stay as they were. A
    // failure is logged and does not reach the caller.
    TandrilLogger::Try([] {
        const std::string settings = TandrilSettings::Required().GetInternalJsonSettings();
        auto& java = App::Current().Host<IJavaBridge>();
        JavaSide& side = JavaSide::Instance();
        // Stored before the controller is made, because initializePlugin takes the activity as an
        // argument.
        side.currentActivity =
            std::get<JavaHandle>(java.FindClass(IJavaBridge::kPlayerClass)->GetField("currentActivity"));
        // The controller is assigned only once the Java call has returned. On a first start, an
        // event that arrives before that finds none, and calls made from its listeners get
        // defaults. This method raises no event itself; the Java side's events come through
        // backgroundCallback.
        side.tandrilController = std::get<JavaHandle>(
            java.FindClass(kJavaObjectName)
                ->Call("initializePlugin", {side.currentActivity, settings, side.backgroundCallback}));
    });
}

std::string TandrilAndroidWrapper::TestBridge(const std::string& arg) {
    return Ask<std::string>("testBridge", {}, {arg});
}

std::string TandrilAndroidWrapper::GetAppVersion() {
    return Ask<std::string>("getAppVersion", {});
}

std::string TandrilAndroidWrapper::GetAppBuildNumber() {
    return Ask<std::string>("getAppBuildNumber", {});
}

std::string TandrilAndroidWrapper::GetLocale() {
    return Ask<std::string>("getLocale", {});
}

// Android's answer is derived from the ad tracking limit alone, so it is either Denied or
// Authorized, never NotDetermined.
std::string TandrilAndroidWrapper::GetConsentStatus() {
    return std::string(
        EnumName(IsLimitAdTrackingEnabled() ? AuthorizationStatus::Denied : AuthorizationStatus::Authorized));
}

std::string TandrilAndroidWrapper::GetAdvertisementId() {
    return Ask<std::string>("getGaId", {});
}

void TandrilAndroidWrapper::ShowCmp() {
    Call("showCmp");
}

bool TandrilAndroidWrapper::HasSupportedCmp() {
    return Ask<bool>("hasSupportedCmp", false);
}

bool TandrilAndroidWrapper::IsGdpr() {
    return Ask<bool>("isGDPR", false);
}

bool TandrilAndroidWrapper::CanShowAds() {
    return Ask<bool>("canShowAds", false);
}

bool TandrilAndroidWrapper::CanShowPersonalizedAds() {
    return Ask<bool>("canShowPersonalizedAds", false);
}

void TandrilAndroidWrapper::NativeRequest(const std::string& method, const std::string& url, const std::string& body,
                                          const std::string& appId, const std::string& authToken, int tryCount) {
    // The order of the arguments is the contract with the Java method. The try count is the only
    // one that is not a text and crosses as a BoxedInteger.
    Call("nativeRequest", {method, url, body, appId, authToken, BoxedInteger{tryCount}});
}

void TandrilAndroidWrapper::ShowAlert(const std::string& title, const std::string& message) {
    Call("showAlert", {title, message});
}

void TandrilAndroidWrapper::ShowForceUpdate(const std::string& title, const std::string& message) {
    Call("showForceUpdate", {title, message});
}

void TandrilAndroidWrapper::ShowNetworkOfflineView(const std::string& content, const std::string& buttonTitle) {
    // Posted to the UI thread, as is ShowPopupView; the other dialogs here are called on the
    // caller's thread.
    CallOnUiThread("showNetworkOfflineView", {content, buttonTitle});
}

void TandrilAndroidWrapper::ShowBlockedPopupView(const std::string& title, const std::string& content,
                                                 const std::string& warningContent, const std::string& buttonTitle) {
    Call("showBlockedPopupView", {title, content, warningContent, buttonTitle});
}

void TandrilAndroidWrapper::ShowPopupView(PopupType popupType, const PopupTexts& texts) {
    // Ten texts cross in a fixed order: the popup type in upper case, then the nine members of
    // PopupTexts as that struct declares them.
    CallOnUiThread("showPopupView",
                   {EnumExtensions::ToUpperString(popupType), texts.title, texts.content, texts.buttonTitle,
                    texts.privacyPolicyText, texts.privacyPolicyUrl, texts.termsOfServiceText, texts.termsOfServiceUrl,
                    texts.dataRequestText, texts.dataRequestUrl});
}

int TandrilAndroidWrapper::GetMemoryUsage() {
    // The fallback for both memory figures is 1, not 0, so a 1 may also mean that no answer came.
    return Ask<int>("getMemoryUsage", 1);
}

int TandrilAndroidWrapper::GetMemoryUsagePercentage() {
    return Ask<int>("getMemoryUsagePercentage", 1);
}

std::int64_t TandrilAndroidWrapper::GetFirstInstallTime() {
    // Java must answer with a 64-bit value; a plain int would not match and would give 0.
    return Ask<std::int64_t>("getFirstInstallTime", 0);
}

bool TandrilAndroidWrapper::IsLimitAdTrackingEnabled() {
    return Ask<bool>("isLimitAdTrackingEnabled", false);
}

} // namespace TandrilSDK
