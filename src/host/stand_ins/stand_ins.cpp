/*
 * Plays the part of the Java side, the social vendor and the store review on a machine that has
 * none of them. Java classes are looked up by name in a map filled on construction. Results that a
 * phone would give later come through the main thread's queue or a dialog's buttons, and the error
 * fields choose which outcome the app sees.
 */
#include "host/stand_ins/stand_ins.h"

#include "engine/core/app.h"
#include "host/stand_ins/native_dialog.h"
#include "host/stand_ins/tandril_controller.h"

namespace Host {

using namespace Engine;

namespace {

JavaHandle MakePlayerClass() {
    auto activity = std::make_shared<JavaProxy>("android.app.Activity");
    // Here the UI thread is the main thread, one frame later.
    activity->DefineMethod("runOnUiThread", [](const JavaArguments& arguments) {
        // The runnable is captured by value, as it is called only after this method has returned.
        App::Current().MainThread().Post([runnable = std::get<JavaHandle>(arguments.at(0))] { runnable->Call("run"); });
    });
    auto player = std::make_shared<JavaProxy>(std::string(IJavaBridge::kPlayerClass));
    player->DefineField("currentActivity", activity);
    return player;
}

} // namespace

JavaStandIn::JavaStandIn() {
    classes.emplace(kPlayerClass, MakePlayerClass());
    classes.emplace(TandrilController::kClassName, TandrilController::MakeClass());
}

// Gives the shared object itself, not a new one for each call. An unknown name throws.
JavaHandle JavaStandIn::FindClass(std::string_view name) {
    const auto found = classes.find(name);
    if (found == classes.end()) {
        throw JavaError(fmt::format("There is no class {}", name));
    }
    return found->second;
}

void SocialStandIn::Initialize(const SocialVendorOptions& given, std::function<void()> onComplete) {
    options = given;
    App::Current().MainThread().Post([this, onComplete = std::move(onComplete)] {
        // `failsToInitialize` is read when the task runs, so it can still be changed after the
        // call. `onComplete` is called either way.
        _initializedApp = failsToInitialize ? Owner() : App::Current();
        onComplete();
    });
}

ReviewStep ReviewStandIn::RequestTicket() {
    const ReviewStep step;
    // Completed before it is returned, with the app's identifier as the ticket.
    step.Complete({requestError, App::Current().Definition().identifier});
    return step;
}

ReviewStep ReviewStandIn::Launch(const std::string& ticket) {
    const ReviewStep step;
    const auto complete = [step, error = launchError] { step.Complete({.error = error}); };
    // A set error completes the step at once, and no dialog is shown.
    if (launchError != ReviewError::NoError) {
        complete();
    } else {
        // Both buttons complete the step alike, so the app cannot tell whether the player rated
        // it.
        ShowNativeDialog(fmt::format("Enjoying {}?", App::Current().Definition().title),
                         "A rating helps other players to find it.", {{"Rate it", complete}, {"Not now", complete}});
    }
    return step;
}

void StandIns::ProvideTo(Platform& platform) {
    platform.Provide<IJavaBridge>(java);
    platform.Provide<ISocialVendor>(social);
    platform.Provide<IStoreReview>(review);
}

} // namespace Host
