#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_output.h"

namespace Host {

/// Notes what would have been heard. It never renders a clip.
class RecordedAudio final : public Engine::IAudioOutput {
public:
    struct Sound {
        std::string name;
        Engine::VoiceSettings settings;
    };

    /// Every sound, as it was started.
    std::vector<Sound> played;

    /// The names in `played`.
    std::vector<std::string> PlayedNames() const;
    /// The present volume of the loop of that name; empty when it is not playing.
    std::optional<float> LoopVolume(std::string_view name) const;

    Engine::VoiceId Play(const Engine::AudioClip& clip, const Engine::VoiceSettings& settings) override;
    void SetVolume(Engine::VoiceId voice, float volume) override;
    void Stop(Engine::VoiceId voice) override { _loops.erase(voice); }

private:
    std::map<Engine::VoiceId, Sound> _loops;
    std::uint64_t _voicesMade = 0;
};

} // namespace Host
