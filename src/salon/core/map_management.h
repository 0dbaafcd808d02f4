#pragma once

#include "framework/singleton/singleton.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

class CashierArea;
class CharacterUpgradeListener;
class Player;
class Reception;
class StarDesk;
class Trash;
class Truck;
class TutorialManager;

/// Where the things of a salon find those of which there is only one. The scene sets every field.
class MapManagement final : public Singleton<MapManagement> {
public:
    /// The points that bills and stars fly to hang under it.
    Ref<Transform> playerCam;
    Ref<Player> player;
    Ref<Reception> reception;
    Ref<StarDesk> starDesk;
    Ref<CashierArea> cashierArea;
    Ref<Truck> truck;
    Ref<Trash> trash;
    Ref<CharacterUpgradeListener> characterUpgradeListener;
    Ref<TutorialManager> tutorialManager;
    /// Where leaving customers walk to.
    Ref<Transform> outOfSalon;

    Ref<Transform> GetLeaveSalonPoint() const { return outOfSalon; }

private:
    /// Has the HUD place the points that stars and bills fly to.
    void OnStart() override;
};

} // namespace Game::Orchidia
