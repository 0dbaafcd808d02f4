#pragma once

#include <span>
#include <vector>

#include "engine/animation/clip.h"

namespace Engine {

/// A clip sampled at even steps, so that playing it takes neither a search nor trigonometry.
class BakedClip {
public:
    /// Appends to `channels` those of the clip that it lacks. A pose has one entry for each of `channels`.
    BakedClip(const Clip& clip, std::vector<Channel>& channels);

    float Length() const { return _length; }

    /// Whether nothing more moves or is announced once the clip has been played `rounds` times.
    bool IsStillAfter(double rounds) const { return _looping ? _frameCount == 1 && _cues.empty() : rounds >= 1; }

    /// Adds the clip's pose after `rounds` to `pose`, in proportion to `weight`.
    void AddTo(std::span<Vec4> pose, double rounds, float weight) const;

    /// Appends the cues that lie after `from` and up to `to`, both counted in rounds.
    void CollectCues(double from, double to, std::vector<Clip::Cue>& cues) const;

private:
    float _length;
    bool _looping;
    std::size_t _frameCount;
    std::vector<std::size_t> _channels; ///< Each track's place in a pose.
    std::vector<Vec4> _samples;         ///< Frame by frame, and in each frame track by track.
    std::vector<Clip::Cue> _cues;
};

} // namespace Engine
