/*
 * Samples a clip's tracks once at even steps, then plays it by blending neighbouring frames. Time
 * is counted in rounds, so clips of different lengths can stay in step. Each track keeps its index
 * in a channel list shared with other clips, which lets their poses add up in the same entries.
 */
#include "engine/animation/baked_clip.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kFramesPerSecond = 60;

std::size_t FindOrAdd(std::vector<Channel>& channels, const Channel& channel) {
    const auto index = static_cast<std::size_t>(std::ranges::find(channels, channel) - channels.begin());
    if (index == channels.size()) {
        // New channels go at the end, so indices held by clips baked earlier stay valid.
        channels.push_back(channel);
    }
    return index;
}

} // namespace

// Half a second gives 30 steps and thus 31 frames. A clip's length is above zero, so there are at
// least two frames and the division by `_frameCount - 1` holds. `_length` must stay declared
// before `_frameCount`, which is computed from it.
BakedClip::BakedClip(const Clip& clip, std::vector<Channel>& channels)
    : _length(clip.Length()),
      _looping(clip.IsLooping()),
      _frameCount(static_cast<std::size_t>(std::ceil(_length * kFramesPerSecond)) + 1),
      _cues(clip.Cues()) {
    for (const Clip::ChannelTrack& track : clip.Tracks()) {
        _channels.push_back(FindOrAdd(channels, track.channel));
    }

    _samples.reserve(_frameCount * _channels.size());
    for (std::size_t frame = 0; frame < _frameCount; ++frame) {
        const float time = _length * (static_cast<float>(frame) / static_cast<float>(_frameCount - 1));
        for (const Clip::ChannelTrack& track : clip.Tracks()) {
            _samples.push_back(track.sample(time, _length, _looping));
        }
    }

    const auto secondFrame = _samples.begin() + std::ssize(_channels);
    // Compares each frame with the one before. If all are equal, one frame is enough, and a
    // looping clip without cues then counts as still.
    if (std::equal(secondFrame, _samples.end(), _samples.begin())) {
        _frameCount = 1;
        _samples = std::vector(_samples.begin(), secondFrame);
    }
}

void BakedClip::AddTo(std::span<Vec4> pose, double rounds, float weight) const {
    // After 2.25 rounds a looping clip is at 0.25, while any other stays at its end.
    const double phase = _looping ? rounds - std::floor(rounds) : std::min(rounds, 1.0);
    const double position = phase * static_cast<double>(_frameCount - 1);
    const auto frame = static_cast<std::size_t>(position);
    const float laterWeight = weight * static_cast<float>(position - static_cast<double>(frame));
    const float earlierWeight = weight - laterWeight;

    const std::size_t tracks = _channels.size();
    const Vec4* earlier = _samples.data() + frame * tracks;
    // On the last frame there is no later one to read; its weight is 0 there.
    const Vec4* later = frame + 1 < _frameCount ? earlier + tracks : earlier;
    for (std::size_t track = 0; track < tracks; ++track) {
        pose[_channels[track]] += earlier[track] * earlierWeight + later[track] * laterWeight;
    }
}

void BakedClip::CollectCues(double from, double to, std::vector<Clip::Cue>& cues) const {
    if (_cues.empty()) {
        return;
    }
    const double lastRound = _looping ? std::floor(to) : 0;
    for (double round = std::max(0.0, std::floor(from)); round <= lastRound; ++round) {
        for (const Clip::Cue& cue : _cues) {
            const double at = round + cue.time / _length;
            // Leaving out `from` and including `to` means that adjoining spans neither miss nor
            // repeat a cue. From 0.9 to 1.2, a looping clip's cue at a tenth of its length is
            // passed over at 0.1 and taken at 1.1.
            if (at > from && at <= to) {
                cues.push_back(cue);
            }
        }
    }
}

} // namespace Engine
