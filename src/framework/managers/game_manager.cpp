/*
 * Sets the app-wide conditions at start: one event system, the frame rate, the tween capacity, and
 * the time scale and clock reading that resuming and the session check use later.
 */
#include "framework/managers/game_manager.h"

#include "engine/tween/tween_system.h"
#include "engine/ui/events/event_system.h"

namespace VeskStudio {
namespace {

constexpr int kFrameRate = 60;
constexpr int kTweenCapacity = 2000;
constexpr int kSequenceCapacity = 1000;
constexpr double kJustStartedSeconds = 10;

} // namespace

void GameManager::OnCreate() {
    const auto eventSystems = FindComponents<EventSystem>();
    // Starts at 1 to keep the first event system found; with three, two are destroyed.
    for (std::size_t i = 1; i < eventSystems.size(); ++i) {
        eventSystems[i]->GetObject().Destroy();
    }
    Singleton::OnCreate();
}

void GameManager::OnStart() {
    App::Current().targetFrameRate = kFrameRate;
    _defaultTimeScale = Time::Scale();
    App::Current().Get<TweenSystem>().SetCapacity(kTweenCapacity, kSequenceCapacity);
    _sessionStartTime = Time::Now();
}

bool GameManager::HasSessionJustStarted() const {
    return Time::Now() - _sessionStartTime < kJustStartedSeconds;
}

} // namespace VeskStudio
