/*
 * Runs an action later through a routine on the host, which checks every frame whether the host is
 * still enabled.
 */
#include "framework/utilities/executer.h"

namespace VeskStudio::Executer {
namespace {

Routine Wait(Ref<Component> host, Seconds wait, std::function<void()> action) {
    // Waits before testing, so even a duration of 0 delays the action by a frame.
    do {
        co_await NextFrame();
        if (!host->IsEnabled()) {
            co_return;
        }
    } while (!wait.IsOver());
    action();
}

} // namespace

Task RunAfter(Component& host, float duration, std::function<void()> action) {
    return host.StartRoutine(Wait(host, Seconds(duration), std::move(action)));
}

} // namespace VeskStudio::Executer
