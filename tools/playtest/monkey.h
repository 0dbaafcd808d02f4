#pragma once

#include "engine/core/random.h"
#include "tools/playtest/bot.h"

namespace Playtest {

/// Drags and taps at random. It has a generator of its own, so the game's random numbers are the game's.
class Monkey final : public Bot {
public:
    explicit Monkey(std::uint64_t seed) : _random(~seed) {}

    void Act(Hands& hands) override;

private:
    void StartGesture(Hands& hands);
    Engine::Vec2 AnywhereOn(Engine::Vec2 screen);

    Engine::Random _random;
    int _dragMovesLeft = 0;
};

} // namespace Playtest
