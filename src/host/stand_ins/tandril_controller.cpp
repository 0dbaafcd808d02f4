/*
 * Plays the services SDK's native plugin on a computer, behind the same Java-style calls that a
 * phone's plugin would answer. The class object hands out the current app's controller, whose
 * initialisation keeps the callback and returns a proxy with the request, fact, consent and dialog
 * methods. Many of those methods hold a bare pointer to the controller, so it has to outlive the
 * proxy. Answers travel back by two routes: messages to the core object, and JSON events posted to
 * the callback on the main thread. The install time, advertising id and consent answer are loaded
 * at construction, before a method can read them, and saved again when consent is given.
 */
#include "host/stand_ins/tandril_controller.h"

#include "engine/core/app.h"
#include "engine/crypto/ids.h"
#include "engine/device/device.h"
#include "engine/json/records.h"
#include "engine/net/http_client.h"
#include "engine/scene/scenes.h"
#include "engine/storage/refused_writes.h"
#include "host/stand_ins/native_dialog.h"

namespace Host {

using namespace Engine;

namespace {

constexpr std::string_view kInstallationFile = "Native/Installation.json";
constexpr std::string_view kCoreObject = "Tandril";
constexpr std::string_view kStorePage = "https://store.example.com/apps/details?id=";
constexpr std::string_view kHiddenAdvertisingId = "00000000-0000-0000-0000-000000000000";
constexpr float kSecondsToFinishAtQuit = 2;
constexpr int kFormNotRequired = 3;

/// The ends of the backend's addresses, by the number that a request's type has in a failure report.
constexpr std::array kEndpoints = {"/user/health", "/user/open", "/user/update", "/events"};

// A missing argument, or one that is not text, throws here. The result refers into `arguments`, so
// whatever outlives the call must copy it.
const std::string& Text(const JavaArguments& arguments, std::size_t index) {
    return std::get<std::string>(arguments.at(index));
}

std::string ButtonText(const std::string& given) {
    return given.empty() ? "OK" : given;
}

void TellCore(std::string_view method, std::string argument) {
    SendMessageTo(kCoreObject, method, std::move(argument));
}

Json FailureReport(const HttpRequest& request, int tryCount, const HttpResponse& response) {
    // The type is the position of the matching end: an address ending in "/user/open" gives 1. An
    // address with none of these ends gives 4, one past the last, so the order of `kEndpoints` is
    // part of the report's format.
    const auto endpoint = std::ranges::find_if(kEndpoints, [&](const char* end) { return request.url.ends_with(end); });
    // A body that is not JSON must not stop the report: it gives an empty envelope, and the raw
    // body still goes out under "data".
    const Json envelope = Json::TryParse(request.body).value_or(Json());
    return Json::ObjectOf({
        {"type", endpoint - kEndpoints.begin()},
        {"method", request.method},
        {"url", request.url},
        {"tryCount", tryCount},
        {"statusCode", response.status},
        {"isOffline", response.result == HttpResult::ConnectionError},
        {"isFail", envelope["isFail"]},
        {"sessionId", envelope["sessionId"]},
        {"data", request.body},
    });
}

/// Takes the popup's type, title, content and button title, and three links, each as its text and its address.
void ShowPopupView(const JavaArguments& arguments) {
    // A link takes two neighbouring arguments, so the three start at 4, 6 and 8 and the last
    // address is argument 9. Argument 0, the type, is not used.
    const auto link = [&](std::size_t index) { return DialogLink{Text(arguments, index), Text(arguments, index + 1)}; };
    const DialogChoice accept{ButtonText(Text(arguments, 3)), [] { TellCore("OnUserConsentAction", "TOS_ACCEPT"); }};
    ShowNativeDialog(Text(arguments, 1), Text(arguments, 2), {accept}, {link(4), link(6), link(8)});
}

/// What the disk has refused of the installation file.
class InstallationWrites final : public RefusedWrites {
public:
    using RefusedWrites::RefusedWrites;

private:
    void OnRefused(const StorageError& error) override {
        Log::Warning("Could not save the plugin's installation, and will try again: {}", error.what());
    }
    void OnResumed() override { Log::Info("Saves the plugin's installation again."); }
    void OnKeptAside(const std::string& path, const std::string& aside) override {
        Log::Warning("The damaged file '{}' is now kept as '{}'.", path, aside);
    }
    void OnWrittenAgain(const std::vector<std::string>& /*paths*/) override {
        Log::Warning(
            "The plugin's installation went from the disk while the game ran, and is written again from what "
            "it read or wrote.");
    }
};

} // namespace

JavaHandle TandrilController::MakeClass() {
    auto type = std::make_shared<JavaProxy>(std::string(kClassName));
    type->DefineMethod("initializePlugin", [](const JavaArguments& arguments) {
        // The app is looked up at each call, so a class object that outlives an app's restart
        // reaches the new app's controller. Argument 0 is not read.
        return App::Current().Get<TandrilController>().Initialize(Json::Parse(Text(arguments, 1)),
                                                                  std::get<JavaHandle>(arguments.at(2)));
    });
    return type;
}

TandrilController::TandrilController(App& app) : _app(app) {
    LoadInstallation();
    app.onQuit.Connect(app, [this] { FinishAtQuit(); });
}

void TandrilController::NativeRequest(const JavaArguments& arguments) {
    const HttpRequest request{
        .method = Text(arguments, 0),
        .url = Text(arguments, 1),
        .headers = {{"Content-Type", "application/json"},
                    {"Authorization", Text(arguments, 4)},
                    {"App-Id", Text(arguments, 3)}},
        .body = Text(arguments, 2),
    };
    const int tryCount = std::get<BoxedInteger>(arguments.at(5)).value;
    // Requests are told apart by a number of their own, since two with equal content may be under
    // way at once.
    const std::uint64_t send = _nextSend++;
    // Noted before sending, so that the response handler finds the entry however soon it runs.
    _underWay.emplace(send, UnderWay{request, tryCount});
    _app.Get<HttpClient>().Send(request, [this, send](const HttpResponse& response) {
        // Ending a request takes it off the list whatever the result, and only a failure is
        // reported. After the quit has emptied the list, a late response finds no entry and so is
        // not reported a second time.
        const auto underWay = _underWay.extract(send);
        if (!underWay.empty() && response.result != HttpResult::Success) {
            const UnderWay& sent = underWay.mapped();
            TellCore("OnFailedRequest", FailureReport(sent.request, sent.tryCount, response).Dump());
        }
    });
}

void TandrilController::FinishAtQuit() {
    // Responses that arrive during the drain remove their own entries, so it must come before the
    // leftovers are reported.
    _app.Get<HttpClient>().Drain(kSecondsToFinishAtQuit);
    // What has not ended by now is abandoned, and so has failed.
    const HttpResponse abandoned{.error = "The app quit before the request ended."};
    // The list is emptied before the first report goes out, so each leftover request is reported
    // once.
    for (const auto& [send, sent] : std::exchange(_underWay, {})) {
        TellCore("OnFailedRequest", FailureReport(sent.request, sent.tryCount, abandoned).Dump());
    }
}

JavaHandle TandrilController::Initialize(const Json& settings, JavaHandle callback) {
    // Must be stored before the first `CallBack`, which copies it into the event that it posts.
    _callback = std::move(callback);
    _isGdpr = settings["isCmpDebug"] == true;
    CallBack(Json::ObjectOf({{"name", "OnPluginInitialized"}}));
    // This asks whether there is an answer, not whether it was yes: a stored refusal is an answer
    // too, and the form is not shown again at the next start.
    if (settings["isConsentFlowActive"] == true && _isGdpr && !_installation.consents) {
        ShowConsentForm();
    }

    auto controller = std::make_shared<JavaProxy>(std::string(kClassName));
    controller->DefineMethod("nativeRequest", [this](const JavaArguments& arguments) { NativeRequest(arguments); });
    controller->DefineMethod("testBridge", [](const JavaArguments& arguments) {
        Log::Info("The native side heard \"{}\"", Text(arguments, 0));
        return "echo: " + Text(arguments, 0);
    });
    DefineFacts(*controller);
    DefineConsent(*controller);
    DefineDialogs(*controller);
    return controller;
}

void TandrilController::DefineFacts(JavaProxy& controller) {
    const IDevice* device = &_app.Host<IDevice>();
    controller.DefineMethod("getAppVersion", [this] { return _app.Definition().version; });
    controller.DefineMethod("getAppBuildNumber", [] { return std::string("1"); });
    controller.DefineMethod("getFirstInstallTime", [this] { return _installation.firstInstallTime; });
    controller.DefineMethod("getLocale", [device] { return device->Facts().locale; });
    controller.DefineMethod("getMemoryUsage", [device] { return device->UsedMemoryMb(); });
    controller.DefineMethod("getMemoryUsagePercentage", [device] {
        // Used memory as a share of the whole: 2048 MB of 8192 gives 25. The divisor is at least
        // 1, so a device that reports 0 MB causes no division by zero.
        return 100 * device->UsedMemoryMb() / std::max(device->Facts().systemMemoryMb, 1);
    });
}

void TandrilController::DefineConsent(JavaProxy& controller) {
    // `consents` has three states, and an empty one equals neither true nor false, so a player who
    // has not answered has not refused. Under the GDPR, no answer means no ads at all, a refusal
    // allows ads but not personalised ones, and consent allows both.
    const auto hasRefused = [this] { return _installation.consents == false; };
    controller.DefineMethod("hasSupportedCmp", [] { return true; });
    controller.DefineMethod("isGDPR", [this] { return _isGdpr; });
    controller.DefineMethod("canShowAds", [this] { return !_isGdpr || _installation.consents.has_value(); });
    controller.DefineMethod("canShowPersonalizedAds", [this] { return !_isGdpr || _installation.consents == true; });
    controller.DefineMethod("isLimitAdTrackingEnabled", hasRefused);
    controller.DefineMethod("getGaId", [this, hasRefused] {
        return hasRefused() ? std::string(kHiddenAdvertisingId) : _installation.advertisingId;
    });
    controller.DefineMethod("showCmp", [this] { ShowConsentForm(); });
}

void TandrilController::DefineDialogs(JavaProxy& controller) {
    controller.DefineMethod("showPopupView", ShowPopupView);
    controller.DefineMethod("showAlert", [](const JavaArguments& arguments) {
        ShowNativeDialog(Text(arguments, 0), Text(arguments, 1), {{.text = "OK"}});
    });
    controller.DefineMethod("showNetworkOfflineView", [](const JavaArguments& arguments) {
        ShowNativeDialog("No connection", Text(arguments, 0), {{.text = ButtonText(Text(arguments, 1))}});
    });
    const auto quit = [this] { _app.RequestQuit(); };
    controller.DefineMethod("showBlockedPopupView", [quit](const JavaArguments& arguments) {
        ShowNativeDialog(Text(arguments, 0), Text(arguments, 1) + "\n\n" + Text(arguments, 2),
                         {{ButtonText(Text(arguments, 3)), quit}});
    });
    // The identifier is escaped because it becomes part of the address's query.
    const auto update = [this] {
        _app.Host<IDevice>().OpenUrl(std::string(kStorePage) + EscapeUrl(_app.Definition().identifier));
    };
    controller.DefineMethod("showForceUpdate", [update, quit](const JavaArguments& arguments) {
        ShowNativeDialog(Text(arguments, 0), Text(arguments, 1),
                         {{.text = "Update", .action = update, .closesDialog = false}, {"Quit", quit}});
    });
}

void TandrilController::LoadInstallation() {
    const std::string path(kInstallationFile);
    auto& writes = _app.Get<InstallationWrites>();
    try {
        std::string text = _app.Get<Files>().ReadText(path);
        _installation = FromJsonText<Installation>(text);
        // The text is handed over only once it has parsed, so a damaged one never counts as what
        // was read.
        writes.Read(path, std::move(text));
        return;
    } catch (const std::runtime_error& error) {
        // What lies there and cannot be read is the player's to give back, so it goes aside and is never written over.
        const auto* readError = dynamic_cast<const StorageError*>(&error);
        // `readError` is null when the file was read but its text did not parse, which also picks
        // the wording of the warning. A missing file is the normal first start and logs nothing.
        if (const SetAside aside = writes.SetAsideDamaged(path, readError);
            aside.outcome != SetAside::Outcome::Missing) {
            Log::Warning("'{}' {} ({}), and the app counts as installed now. {}", kInstallationFile,
                         readError ? "cannot be read" : "is damaged", error.what(), aside.account);
        }
    }
    // Missing or damaged: either way the app counts as installed now.
    _installation = {.firstInstallTime = Time::UnixMicroseconds() / 1000, .advertisingId = NewGuid()};
    // A damaged file that could not be moved aside is still in its place, so the new installation
    // stays in memory for now.
    if (!writes.IsDamagedInPlace(path)) {
        SaveInstallation();
    }
}

void TandrilController::SaveInstallation() {
    _app.Get<InstallationWrites>().Write(std::string(kInstallationFile), ToJsonText(_installation));
}

void TandrilController::ShowConsentForm() {
    // Outside the GDPR there is nothing to ask, but the caller still gets its "OnCmpCompleted",
    // with an error in it, and is not left waiting.
    if (!_isGdpr) {
        const Json error = Json::ObjectOf({{"code", kFormNotRequired}, {"message", "The user is not under the GDPR."}});
        CallBack(Json::ObjectOf({{"name", "OnCmpCompleted"}, {"error", error}}));
        return;
    }
    ShowNativeDialog("Your privacy", "May this app use your advertising id to show ads that suit you?",
                     {{"Allow", [this] { AnswerConsent(true); }}, {"Do not allow", [this] { AnswerConsent(false); }}});
}

void TandrilController::AnswerConsent(bool consents) {
    // The answer is stored before anyone is told, so a listener that asks `canShowAds` or
    // `getGaId` in response already gets the new result. The completion event without an "error"
    // marks success.
    _installation.consents = consents;
    SaveInstallation();
    TellCore("OnSetConsentResult", consents ? "Authorized" : "Denied");
    CallBack(Json::ObjectOf({{"name", "OnCmpCompleted"}}));
}

void TandrilController::CallBack(const Json& event) const {
    // The task carries its own copies of the callback and the text. It needs neither the
    // controller nor `event` when it runs, and a later initialisation does not redirect events
    // already posted.
    _app.MainThread().Post([callback = _callback, json = event.Dump()] { callback->Call("onEvent", {json}); });
}

} // namespace Host
