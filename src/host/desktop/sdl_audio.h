#pragma once

#include <future>
#include <list>
#include <map>
#include <string>

#include <SDL_mixer.h>

#include "engine/audio/audio_output.h"
#include "host/desktop/sdl_subsystem.h"

namespace Host {

/// Plays clips on the sound card, rendering each once, on a worker thread. Without a sound card it does nothing, and
/// renders nothing.
class SdlAudio final : public Engine::IAudioOutput {
public:
    SdlAudio();
    ~SdlAudio() override;

    bool IsOpen() const { return _open; }
    /// Starts the voices whose clips have become ready and forgets those that have ended. Called once a frame.
    void Update();
    void SetPaused(bool paused);

    Engine::VoiceId Play(const Engine::AudioClip& clip, const Engine::VoiceSettings& settings) override;
    void SetVolume(Engine::VoiceId id, float volume) override;
    void Stop(Engine::VoiceId id) override;

private:
    static constexpr int kNoChannel = -1;

    struct Voice {
        Engine::VoiceId id{};
        std::string clipName;
        Engine::VoiceSettings settings;
        /// The clip at this voice's pitch, when that is not its own.
        std::vector<std::int16_t> repitched{};
        /// The mixer reads this while the voice plays, so a voice never moves.
        Mix_Chunk chunk{};
        int channel = kNoChannel;
    };

    bool HasRoomForOneShot(const Engine::AudioClip& clip) const;
    /// Answers whether the voice is still needed.
    bool Advance(Voice& voice);
    void Start(Voice& voice, const Engine::Pcm& pcm);
    int FreeChannel() const;

    SdlSubsystem _subsystem{SDL_INIT_AUDIO};
    bool _open = false;
    std::map<std::string, std::shared_future<Engine::Pcm>> _clips;
    std::list<Voice> _voices;
    std::uint64_t _voicesMade = 0;
};

} // namespace Host
