/*
 * Lets the player's first touch close a whole row of gates, and shows a gate's type, title and
 * sum.
 */
#include "game_shell/doors/door.h"

#include "game_shell/tags.h"

namespace Game {

void Door::OnStart() {
    isTriggered = false;
    // Taken at start, so a type that a builder sets before then is the one that Reset returns to.
    _initialType = doorItem.type;
}

void Door::OnTriggerEnter(Collider& other) {
    if (Tags::Has(other, Tags::kPlayer) && !isTriggered) {
        // The row is closed before the signal goes out, so a handler already finds every gate of
        // it triggered.
        TriggerDoor();
        onPassed.Raise();
    }
}

void Door::SetType(DoorType type) {
    // The exchange yields the old type, so setting the same one again redraws nothing.
    if (std::exchange(doorItem.type, type) != type) {
        UpdateVisuals();
    }
}

void Door::UpdateVisuals() const {
    objRenderer->material = doorItem.type == DoorType::Neutral    ? neutralMaterial
                            : doorItem.type == DoorType::Negative ? negativeMaterial
                                                                  : positiveMaterial;
    titleText->text = doorItem.title;
    operationText->text = doorItem.SignedFactor();
}

void Door::TriggerDoor() {
    for (const Ref<Door>& neighbour : neighbourDoors) {
        neighbour->isTriggered = true;
    }
    isTriggered = true;
}

} // namespace Game
