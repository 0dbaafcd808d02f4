#pragma once

#include <vector>

#include "salon/supplies/alignment.h"

namespace Game::Orchidia {

class Star;

/// Where leaving customers put their stars, until the player walks into its trigger. Their number is saved.
class StarDesk final : public Alignment {
public:
    static constexpr const char* StarAmountSaveKey = "star_amount_key";

    /// Where a customer stands to give a star.
    Ref<Transform> waitingPoint;
    /// Stars beyond this many are counted but not shown.
    int maxStarAmount = 0;
    /// A star that finds this many on the desk shows the arrow.
    int stackStarTriggerAmount = 0;
    Ref<Object> arrow;

    /// Adds one star, whatever `starAmount` is.
    void AddStar(Vec3 starSpawnPosition, int starAmount = 1);
    /// Those that are shown.
    int GetStarAmount() const { return static_cast<int>(_starList.size()); }

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    void ShowStar(Vec3 from);
    void SaveStarAmount() const;

    std::vector<Ref<Star>> _starList;
    int _backlogStarAmount = 0;
};

} // namespace Game::Orchidia
