/*
 * Keeps the current app's enabled listeners in the order in which they were enabled, so that when
 * the newest is disabled, the one enabled before it takes over.
 */
#include "engine/audio/audio_listener.h"

#include "engine/core/app.h"

namespace Engine {
namespace {

struct EnabledListeners {
    std::vector<Ref<AudioListener>> oldestFirst;
};

std::vector<Ref<AudioListener>>& Listeners() {
    return App::Current().Get<EnabledListeners>().oldestFirst;
}

} // namespace

Ref<AudioListener> AudioListener::Current() {
    return Listeners().empty() ? nullptr : Listeners().back();
}

void AudioListener::OnEnable() {
    Listeners().emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Listeners(), Ref(this));
}

} // namespace Engine
