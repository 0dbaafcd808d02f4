#pragma once

/// The money of the game's type: that of the `IIdleWallet` in an Idle game, and that of the player record in any
/// other. In an Idle game without such a wallet it reads 0 and cannot be changed.
namespace Game::GameMoney {

int Total();
void Spend(int amount);
void Earn(int amount);

} // namespace Game::GameMoney
