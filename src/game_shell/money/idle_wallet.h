#pragma once

namespace Game {

/// The money of an Idle game, as the shell sees it. The shell uses whichever active component implements this.
class IIdleWallet {
public:
    virtual ~IIdleWallet() = default;

    virtual int Balance() const = 0;
    virtual void Withdraw(int amount) = 0;
    virtual void Deposit(int amount) = 0;
};

} // namespace Game
