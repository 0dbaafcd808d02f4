/*
 * Sends each money call to the store that fits the game type, the idle wallet or the persistent
 * player record. The type and the wallet are looked up anew on every call and nothing is cached,
 * so a wallet that appears later is used from the next call on.
 */
#include "game_shell/money/game_money.h"

#include "framework/managers/persist_manager.h"
#include "game_shell/levels/level_settings.h"
#include "game_shell/money/idle_wallet.h"

namespace Game::GameMoney {
namespace {

bool IsIdleGame() {
    return LevelSettings::Current().gameType == GameType::Idle;
}

} // namespace

int Total() {
    if (!IsIdleGame()) {
        return PersistManager::Instance()->Money();
    }
    const auto wallet = FindComponent<IIdleWallet>();
    return wallet ? wallet->Balance() : 0;
}

void Spend(int amount) {
    if (!IsIdleGame()) {
        PersistManager::Instance()->SpendMoney(amount);
    } else if (const auto wallet = FindComponent<IIdleWallet>()) {
        wallet->Withdraw(amount);
    }
}

void Earn(int amount) {
    if (!IsIdleGame()) {
        PersistManager::Instance()->EarnMoney(amount);
    } else if (const auto wallet = FindComponent<IIdleWallet>()) {
        wallet->Deposit(amount);
    }
}

} // namespace Game::GameMoney
