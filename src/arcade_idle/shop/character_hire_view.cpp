#include "arcade_idle/shop/character_hire_view.h"

namespace VeskStudio::ArcadeIdleSystem {

void CharacterHireView::LoadData() {
    _data = IdleInventory::GetCharacterData(item.idleItem);
    if (!_data) {
        // A worker that is newer than the saved game. The record joins the inventory with the first hire.
        _data = std::make_shared<CharacterPersistData>(item.idleItem);
        IdleInventory::CombineCharacterRemoteConfigs(_data);
    }
    IdleViewItem<CharacterItem> view = item;
    view.price = _data->Price();
    view.SetProgress(_data->buyCount, _data->totalCount);
    view.canBuy = _data->CanBuy();
    view.isMax = _data->IsMax();
    SetViewItem(view);
}

void CharacterHireView::Hire(bool success, bool isFree) const {
    if (success && _data && !_data->IsMax()) {
        IdleInventory::BuyWorker(_data, ViewItem()->price, isFree);
    }
}

} // namespace VeskStudio::ArcadeIdleSystem
