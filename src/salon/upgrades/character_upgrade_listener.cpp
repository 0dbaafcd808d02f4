/*
 * Applies a purchased worker upgrade to all workers.
 */
#include "salon/upgrades/character_upgrade_listener.h"

#include "salon/characters/character_upgrade.h"
#include "salon/core/payloads.h"
#include "salon/workers/worker.h"
#include "salon/workers/worker_manager.h"

namespace Game::Orchidia {

Ref<Worker> CharacterUpgradeListener::GetHeadOfWorker() const {
    return WorkerManager::Instance()->GetHeadOfWorker();
}

void CharacterUpgradeListener::UpdateCharacterUpgradeItem(const std::any& payload) const {
    // The pointer form of `any_cast` gives null for another payload type, where the reference form
    // would throw.
    const auto* upgrade = std::any_cast<StatUpgrade>(&payload);
    if (!upgrade || upgrade->characterType != CharacterType::Worker) {
        return;
    }
    for (const auto& worker : WorkerManager::Instance()->GetWorkers()) {
        // Only the first worker records the purchase. If each did, three workers would raise the
        // shared level by three; the others just take their stats anew.
        if (worker == GetHeadOfWorker()) {
            worker->GetCharacterUpgrade()->UpdateCharacterUpgradeItem(CharacterType::Worker, upgrade->upgradeType);
        } else {
            worker->GetCharacterUpgrade()->SetStats();
        }
    }
}

} // namespace Game::Orchidia
