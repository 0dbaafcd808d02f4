#pragma once

#include <vector>

#include "apps/idle/level/tables.h"
#include "apps/idle/prelude.h"
#include "arcade_idle/items/resource_item.h"
#include "arcade_idle/roads/road_controller.h"
#include "arcade_idle/storages/currency_storage.h"
#include "arcade_idle/storages/input_storage.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace Game::Farm {

/// Sells what lies on its counter to the visitors who stop at it. They pay into the till, and toss a tip.
class MarketStall final : public Component {
public:
    Ref<InputStorage> counter;
    Ref<CurrencyStorage> till;
    Template<ResourceItem> bill;
    Template<ResourceItem> coin;
    MarketRow prices;

    /// For the walkers' channel.
    void OnVisitorStop(const std::any& report);
    int ItemsSold() const { return _itemsSold; }

private:
    Routine Serve(Ref<RoadController> visitor);
    int BillsFor(const ResourceItem& item) const { return item.value / prices.billValue; }
    bool CanSell() const;
    void SellOne(Transform& buyer);
    void TossTip(Vec3 from);

    std::vector<Ref<ResourceItem>> _tips;
    int _itemsSold = 0;
};

} // namespace Game::Farm
