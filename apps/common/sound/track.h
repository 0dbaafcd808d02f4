#pragma once

#include <array>
#include <string>
#include <vector>

#include "apps/common/sound/wave.h"
#include "engine/audio/audio_clip.h"

namespace Game::Synth {

/// How a wave sits in a track.
struct Placement {
    float level = 1;
    /// From -1 (left) to 1 (right).
    float pan = 0;
};

/// A stereo sound of fixed length, which waves are mixed into.
class Track {
public:
    /// A sound that is played once: it fades to silence at its end.
    static Track OneShot(double seconds) { return {seconds, false}; }
    /// A sound that is played round and round: whatever rings past its end sounds at its start, so it has no seam.
    static Track Loop(double seconds) { return {seconds, true}; }

    void Add(double at, const Wave& wave, Placement placement = {});
    /// Fills a loop with steady noise. The wave is longer than the loop, and its overhang is blended into its start.
    void AddBed(const Wave& wave, Placement placement = {});
    /// Puts what has been added so far into a room that rings for `seconds`.
    void Reverberate(float level, float seconds);

    /// The samples, scaled so that the loudest is `peak` of full scale.
    Engine::Pcm Master(float peak) const;

private:
    Track(double seconds, bool loops);

    void Add(std::size_t start, std::span<const float> samples, Placement placement);
    std::size_t Length() const { return _channels[0].size(); }

    std::array<std::vector<float>, Engine::Pcm::kChannels> _channels;
    bool _loops;
};

/// A clip that is composed when it is first played, and mastered to `peak`.
Engine::AudioClip Clip(std::string name, float peak, std::function<Track()> compose);

} // namespace Game::Synth
