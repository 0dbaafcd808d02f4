#pragma once

#include "tools/playtest/bot.h"

namespace Playtest {

/// Plays the runner. On its first run it steers into a hole, so that failing and trying again get played too; after
/// that it takes the best lane, and between runs it buys what it can afford. It does not time moving obstacles.
class RunnerBot final : public Bot {
public:
    void Act(Hands& hands) override;

private:
    /// False once there is nothing more to do in the shop.
    bool Shop(Hands& hands);
    void Run(Hands& hands);

    Engine::Vec2 _finger{0, 0};
    bool _hasFailed = false;
    bool _hasShopped = false;
};

} // namespace Playtest
