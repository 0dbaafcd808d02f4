/*
 * Plays clips through SDL's mixer, one channel to a voice. Play only queues a voice and, at a
 * clip's first use, starts rendering it on another thread; Update later starts queued voices whose
 * samples are ready and drops those whose channel has fallen silent. Rendered samples stay in the
 * map of clips, and the mixer reads them there or in a voice's repitched copy, so both must stay
 * put while a channel plays. When the device did not open, Play refuses every voice.
 */
#include "host/desktop/sdl_audio.h"

#include <algorithm>
#include <cmath>

#include <dlfcn.h>

#include "engine/core/log.h"

namespace Host {
namespace {

using Engine::Pcm;
using Engine::VoiceId;

constexpr int kBufferFrames = 1024;
constexpr std::ptrdiff_t kMostOneShots = 24;
constexpr int kStopFadeMs = 60;
constexpr float kLowestPitch = 0.1f;
constexpr float kHighestPitch = 8;

void IgnoreComplaint(const char* file, int line, const char* function, int error, const char* format, ...) {}

/// Without a sound card the Linux sound library prints a page of complaints. SDL's error says the same in one line.
void HushSoundLibrary() {
    // Looked up at run time, so the program need not link to ALSA; if the symbol is not found,
    // nothing changes.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(decltype(&IgnoreComplaint))>(setHandler)(IgnoreComplaint);
    }
}

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

/// The mixer has no pitch, so the samples are converted as if they had been recorded at another rate.
std::vector<std::int16_t> Repitch(const Pcm& pcm, float pitch) {
    // A pitch of 2 claims twice the true rate, so converting back to the true rate leaves half as
    // many samples, which sound an octave higher for half the time.
    const auto rate = static_cast<int>(Pcm::kSampleRate * std::clamp(pitch, kLowestPitch, kHighestPitch));
    std::vector<std::int16_t> samples = pcm.samples;
    SDL_AudioCVT conversion;
    // Zero means that no conversion is needed and a negative result that none is possible; either
    // way the samples return unchanged.
    if (SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, Pcm::kChannels, rate, AUDIO_S16SYS, Pcm::kChannels,
                          Pcm::kSampleRate) > 0) {
        // The conversion works in place and may need len_mult times the room, so the source length
        // is taken before the vector grows.
        conversion.len = static_cast<int>(samples.size() * sizeof(std::int16_t));
        samples.resize(samples.size() * static_cast<std::size_t>(conversion.len_mult));
        conversion.buf = reinterpret_cast<Uint8*>(samples.data());
        const bool converted = SDL_ConvertAudio(&conversion) == 0;
        samples.resize(converted ? static_cast<std::size_t>(conversion.len_cvt) / sizeof(std::int16_t) : 0);
    }
    return samples;
}

} // namespace

SdlAudio::SdlAudio() {
    HushSoundLibrary();
    _open = _subsystem &&
            Mix_OpenAudioDevice(Pcm::kSampleRate, AUDIO_S16SYS, Pcm::kChannels, kBufferFrames, nullptr, 0) == 0;
    if (!_open) {
        Engine::Log::Info("Playing without sound: {}", SDL_GetError());
    }
}

SdlAudio::~SdlAudio() {
    // Closing the device before the members go stops the mixer reading samples that the voices and
    // clips are about to free.
    if (_open) {
        Mix_CloseAudio();
    }
}

void SdlAudio::Update() {
    _voices.remove_if([this](Voice& voice) { return !Advance(voice); });
}

void SdlAudio::SetPaused(bool paused) {
    if (_open) {
        (paused ? Mix_Pause : Mix_Resume)(-1);
    }
}

VoiceId SdlAudio::Play(const Engine::AudioClip& clip, const Engine::VoiceSettings& settings) {
    if (!_open || (!settings.loop && !HasRoomForOneShot(clip))) {
        return VoiceId::None;
    }
    // The name alone identifies a clip, so a later clip of the same name plays the samples of the
    // first. The task captures a copy, as it may outlast the caller's clip.
    if (!_clips.contains(clip.Name())) {
        _clips.emplace(clip.Name(), std::async(std::launch::async, [clip] { return clip.Render(); }));
    }
    _voices.push_back({.id = VoiceId{++_voicesMade}, .clipName = clip.Name(), .settings = settings});
    return _voices.back().id;
}

void SdlAudio::SetVolume(VoiceId id, float volume) {
    if (const auto voice = std::ranges::find(_voices, id, &Voice::id); voice != _voices.end()) {
        voice->settings.volume = volume;
        if (voice->channel != kNoChannel) {
            Mix_Volume(voice->channel, MixerVolume(volume));
        }
    }
}

void SdlAudio::Stop(VoiceId id) {
    if (const auto voice = std::ranges::find(_voices, id, &Voice::id); voice != _voices.end()) {
        if (voice->channel == kNoChannel) {
            // Still waiting for its samples, the voice has nothing to fade and is simply
            // forgotten.
            _voices.erase(voice);
        } else if (Mix_FadeOutChannel(voice->channel, kStopFadeMs) == 0) {
            // The mixer does not fade a channel that is already silent.
            Mix_HaltChannel(voice->channel);
        }
    }
}

bool SdlAudio::HasRoomForOneShot(const Engine::AudioClip& clip) const {
    // Copies that start in the same instant would add up to one sound that is far too loud.
    const bool aboutToStart = std::ranges::any_of(
        _voices, [&](const Voice& voice) { return voice.channel == kNoChannel && voice.clipName == clip.Name(); });
    return !aboutToStart &&
           std::ranges::count_if(_voices, [](const Voice& voice) { return !voice.settings.loop; }) < kMostOneShots;
}

bool SdlAudio::Advance(Voice& voice) {
    if (voice.channel == kNoChannel) {
        const std::shared_future<Pcm>& clip = _clips.at(voice.clipName);
        if (clip.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return true;
        }
        try {
            // A failed render throws here, and the shared future keeps the exception, so each
            // later voice of that clip is dropped in the same way.
            Start(voice, clip.get());
        } catch (const std::exception& error) {
            Engine::Log::Error("Cannot render the sound {}: {}", voice.clipName, error.what());
            return false;
        }
    }
    // A paused channel still counts as playing, so pausing loses no voice.
    return Mix_Playing(voice.channel) != 0;
}

void SdlAudio::Start(Voice& voice, const Pcm& pcm) {
    const bool ownPitch = voice.settings.pitch == 1;
    if (!ownPitch) {
        voice.repitched = Repitch(pcm, voice.settings.pitch);
    }
    const std::vector<std::int16_t>& samples = ownPitch ? pcm.samples : voice.repitched;
    // With allocated at 0 the mixer does not own the samples and will not free them.
    voice.chunk = {.allocated = 0,
                   .abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data())),
                   .alen = static_cast<Uint32>(samples.size() * sizeof(std::int16_t)),
                   .volume = MIX_MAX_VOLUME};
    voice.channel = FreeChannel();
    // Asking with -1 only reads the count. The count grows when needed and never shrinks, since
    // shrinking would cut off the channels above it.
    Mix_AllocateChannels(std::max(Mix_AllocateChannels(-1), voice.channel + 1));
    // A channel keeps the volume of its previous voice, so it is set before playing.
    Mix_Volume(voice.channel, MixerVolume(voice.settings.volume));
    Mix_PlayChannel(voice.channel, &voice.chunk, voice.settings.loop ? -1 : 0);
}

int SdlAudio::FreeChannel() const {
    int channel = 0;
    // Finds the lowest number that no voice holds: with 0 and 2 taken, it is 1. Waiting voices
    // hold -1 and never match.
    while (std::ranges::find(_voices, channel, &Voice::channel) != _voices.end()) {
        ++channel;
    }
    return channel;
}

} // namespace Host
