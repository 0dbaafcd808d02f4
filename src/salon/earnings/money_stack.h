#pragma once

#include <vector>

#include "salon/prelude.h"

namespace Game::Orchidia {

class Money;

/// A pile of bills that pays out once, when the player walks into its trigger.
class MoneyStack final : public Component {
public:
    std::vector<Ref<Money>> monies;

private:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace Game::Orchidia
