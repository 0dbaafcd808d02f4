#pragma once

#include <map>
#include <optional>

#include "engine/json/json.h"
#include "engine/native/java_bridge.h"
#include "engine/net/http.h"

namespace Engine {
class App;
}

namespace Host {

/// The services SDK's native plugin, in C++. It really sends the requests that it is handed, shows its dialogs in the
/// window, and calls back on the main thread. When the app quits, requests under way get two seconds to end; those that
/// have not ended then are reported as failed.
class TandrilController {
public:
    static constexpr std::string_view kClassName = "com.veskstudio.tandrilsdk.TandrilController";

    /// The Java class, whose "initializePlugin" gives the current app's controller.
    static Engine::JavaHandle MakeClass();

    explicit TandrilController(Engine::App& app);

private:
    /// What a phone would know about the app, kept in a file of the data folder.
    struct Installation {
        std::int64_t firstInstallTime = 0;
        std::string advertisingId;
        /// The answer to the consent form; empty until it is given.
        std::optional<bool> consents;

        static void Describe(auto& type) {
            type.Field("firstInstallTime", &Installation::firstInstallTime);
            type.Field("advertisingId", &Installation::advertisingId);
            type.Field("consents", &Installation::consents);
        }
    };

    /// A request handed over and not yet ended, with its try count.
    struct UnderWay {
        Engine::HttpRequest request;
        int tryCount = 0;
    };

    Engine::JavaHandle Initialize(const Engine::Json& settings, Engine::JavaHandle callback);
    /// Takes the method, the URL, the body, the app id, the signature and the try count.
    void NativeRequest(const Engine::JavaArguments& arguments);
    void FinishAtQuit();
    void DefineFacts(Engine::JavaProxy& controller);
    void DefineConsent(Engine::JavaProxy& controller);
    void DefineDialogs(Engine::JavaProxy& controller);

    void LoadInstallation();
    /// Moves a damaged file that could not be moved aside before, writes nothing over it until it can be, and keeps a
    /// text that the disk refuses to write it again every second until it gets through.
    void SaveInstallation();
    void ShowConsentForm();
    void AnswerConsent(bool consents);
    void CallBack(const Engine::Json& event) const;

    Engine::App& _app;
    Engine::JavaHandle _callback;
    Installation _installation;
    /// There is no telling where a computer is, so only the debug setting puts the user under the GDPR.
    bool _isGdpr = false;
    std::map<std::uint64_t, UnderWay> _underWay;
    std::uint64_t _nextSend = 0;
};

} // namespace Host
