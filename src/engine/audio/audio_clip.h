#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// Sound as interleaved left and right samples.
struct Pcm {
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    std::vector<std::int16_t> samples;
};

/// A sound, held as the recipe that makes it. A clip is a small value: its samples come into being only when a host
/// with a sound card first plays it. Clips of one name are the same sound, and a default clip is "no clip".
class AudioClip {
public:
    AudioClip() = default;
    /// `render` may run on any thread, so it must not touch the app.
    AudioClip(std::string name, std::function<Pcm()> render) : _name(std::move(name)), _render(std::move(render)) {}

    const std::string& Name() const { return _name; }
    /// Makes the samples anew.
    Pcm Render() const { return _render ? _render() : Pcm{}; }

    explicit operator bool() const { return static_cast<bool>(_render); }
    bool operator==(const AudioClip& other) const { return _name == other._name; }

private:
    std::string _name;
    std::function<Pcm()> _render;
};

} // namespace Engine
