#pragma once

#include <vector>

#include "engine/graphics/world_text.h"
#include "game_shell/doors/door_item.h"

namespace Game {

/// A math gate across the track. Of a row of them, the collider tagged "Player" passes only the first that it touches.
class Door final : public Component {
public:
    DoorItem doorItem;
    Ref<Renderer> objRenderer;
    MaterialPtr positiveMaterial;
    MaterialPtr negativeMaterial;
    MaterialPtr neutralMaterial;
    Ref<WorldText> titleText;
    Ref<WorldText> operationText;
    /// The other gates of its row.
    std::vector<Ref<Door>> neighbourDoors;
    /// Stays set for the rest of the level.
    bool isTriggered = false;

    /// The player has gone through this one. What the sum is applied to is up to the scene.
    Signal<> onPassed;

    float CalculateValue(float value) const { return doorItem.CalculateMath(value); }

    void SetType(DoorType type);
    /// Goes back to the type that it started with.
    void Reset() { SetType(_initialType); }
    /// Shows `doorItem`. A builder calls it once the fields are set.
    void UpdateVisuals() const;
    /// Does nothing: the builder of a row names the neighbours.
    void FindNeighbours() const {}
    /// Marks the whole row as triggered.
    void TriggerDoor();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    DoorType _initialType = DoorType::Positive;
};

} // namespace Game
