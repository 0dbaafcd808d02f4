/*
 * Keeps two views of the sounds: a lasting list of every start, and a map of the loops still
 * playing.
 */
#include "host/headless/recorded_audio.h"

namespace Host {

std::vector<std::string> RecordedAudio::PlayedNames() const {
    std::vector<std::string> names;
    names.reserve(played.size());
    for (const Sound& sound : played) {
        names.push_back(sound.name);
    }
    return names;
}

std::optional<float> RecordedAudio::LoopVolume(std::string_view name) const {
    for (const auto& [voice, sound] : _loops) {
        if (sound.name == name) {
            return sound.settings.volume;
        }
    }
    return std::nullopt;
}

Engine::VoiceId RecordedAudio::Play(const Engine::AudioClip& clip, const Engine::VoiceSettings& settings) {
    // Counting up first makes the first id 1, so 0 is not given out.
    const Engine::VoiceId voice{++_voicesMade};
    played.push_back({clip.Name(), settings});
    if (settings.loop) {
        // The loop is a copy, so later volume changes leave `played` as the sound was started.
        _loops.emplace(voice, played.back());
    }
    return voice;
}

void RecordedAudio::SetVolume(Engine::VoiceId voice, float volume) {
    if (const auto loop = _loops.find(voice); loop != _loops.end()) {
        loop->second.settings.volume = volume;
    }
}

} // namespace Host
