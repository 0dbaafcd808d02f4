#pragma once

#include <string>

namespace VeskStudio {

/// Where the player stands in the game, as analytics reports it. The game's level manager implements it.
class ILevelContext {
public:
    virtual ~ILevelContext() = default;

    virtual int CurrentLevelIndex() const = 0;
    /// The number that the player sees, from 1.
    virtual int DisplayLevelIndex() const = 0;
    virtual const std::string& CurrentLevelSceneName() const = 0;
    /// The money of the game's type.
    virtual int Money() const = 0;
};

} // namespace VeskStudio
