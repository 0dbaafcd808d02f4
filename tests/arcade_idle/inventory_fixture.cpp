/*
 * Builds a small catalogue and a working inventory for the tests that derive from this fixture.
 * The constructor hands the base class a hook that fills the HUD, and that hook creates the items,
 * lets `configure` change the references, and then adds the events and the inventory. Since the
 * items are new after each boot, tests reach them through the fixture's members. The other helpers
 * write save files, record events and build UI parts.
 */
#include "tests/arcade_idle/inventory_fixture.h"

#include "apps/common/shell/channels.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/storage/save_store.h"
#include "engine/ui/ui.h"
#include "framework/events/event_listener.h"
#include "framework/pooling/pool_object.h"
#include "tests/support/test_meshes.h"

namespace Testing {
namespace {

// Links both ways: the piece knows its currency, and the currency gets the piece as its template.
// The model's scale is what gives an item its size of 0.4 by 0.2 by 0.3.
Template<ResourceItem> PieceOf(Ref<Currency> currency) {
    const Template<ResourceItem> piece(currency->id, [currency](Object& root) {
        root.AddComponent<PoolObject>();
        const auto item = root.AddComponent<ResourceItem>();
        item->currency = currency;
        item->model = root.AddChild("Model", {.scale = {0.4f, 0.2f, 0.3f}}).AddComponent<MeshRenderer>(Cube());
        return item;
    });
    currency->objectTemplate = piece;
    return piece;
}

} // namespace

// The hook uses members that are constructed after GameTest, so it must not run before this
// constructor has finished.
InventoryFixture::InventoryFixture()
    : GameTest(Game::GameType::Idle, {.addToHud = [this](const Game::GameUi& ui) { AddInventory(*ui.popups); }}) {}

void InventoryFixture::AddInventory(Object& parent) {
    money = ItemNamed<Currency>("money");
    wood = ItemNamed<Currency>("wood");
    plank = ItemNamed<Currency>("plank");
    woodItem = PieceOf(wood);
    plankItem = PieceOf(plank);

    mill = ItemNamed<BuildingItem>("mill");
    mill->cost = {.currency = money, .amount = 100};
    mill->produceItem.yieldResource = woodItem;
    mill->craftItem = {{.yieldResource = plankItem}, woodItem};
    mill->upgrades[BuildingUpgradeType::ProduceDuration] = Track({{10, 0.5f}, {20, 0.4f}, {30, 0.2f}});

    you = ItemNamed<PlayerItem>("you");
    you->upgrades[CharacterUpgradeType::MovementSpeed] = Track({{10, 7}, {20, 8}});
    porter = ItemNamed<WorkerItem>("porter");
    porter->purchaseCount = 3;
    porter->cost = {.currency = money, .amount = 100};
    // One price fewer than purchaseCount, so the third hire's price is not in this list.
    porter->costAmounts = {100, 150};
    porter->upgrades = you->upgrades;

    Object& object = parent.AddChild("Inventory");
    const auto references = object.AddComponent<IdleReferences>();
    references->moneyCurrency = money;
    references->currencies = {money, wood, plank};
    references->characters = {you, porter};
    references->buildings = {mill};
    // Runs before the inventory component is added, so that the inventory starts with the changed
    // catalogue.
    configure(*references);

    const auto events = object.AddComponent<IdleEvents>();
    events->onCurrencyChange = ObjectEvent::Named("OnCurrencyChange");
    events->onBuildingUnlock = ObjectEvent::Named("OnBuildingUnlock");
    events->onBuildingLevelUpgrade = ObjectEvent::Named("OnBuildingLevelUpgrade");
    events->onCharacterBuy = ObjectEvent::Named("OnCharacterBuy");
    events->onCharacterLevelUpgrade = ObjectEvent::Named("OnCharacterLevelUpgrade");
    const auto inventory = object.AddComponent<IdleInventory>();
    // Has to be set before frames run, because an inventory without events fails to report that it
    // is ready.
    inventory->events = events;
    Bind(Game::Channels::SceneLoaded(), inventory, &IdleInventory::OnSceneLoaded);
}

IdleLevelUpgrade InventoryFixture::Track(const std::vector<std::pair<int, float>>& levels) {
    IdleLevelUpgrade track;
    for (const auto& [price, value] : levels) {
        track.list.push_back({{.amount = price}, value});
    }
    return track;
}

// Goes past the running inventory, which keeps its values in memory; the tests reboot to have the
// file read.
void InventoryFixture::Store(std::string_view key, const std::string& file, std::string_view json) {
    SaveStore::Current().Save(key, Json::Parse(json), file);
}

// The returned reference stays valid when other channels are added, because a std::map doesn't
// move its elements. Hearing the same channel twice connects a second ear to the same list, which
// would then record each event twice.
const std::vector<std::any>& InventoryFixture::Hear(Ref<ObjectEvent> channel) {
    std::vector<std::any>& heard = _heard[channel.Id().Key()];
    Object& ear = Object::Create("Ear");
    Listen(ear, channel).Connect(ear, [&heard](const std::any& item) { heard.push_back(item); });
    return heard;
}

Ref<Label> InventoryFixture::AddText(Object& parent, std::string name) {
    return AddLabel(parent, std::move(name), Region::Centered({200, 40}), "", {});
}

Ref<AnimatedButton> InventoryFixture::AddButton(Object& parent, std::string name, Vec2 offset) {
    const auto button = AddTextButton(parent, std::move(name), Region::Centered({160, 80}, offset), "");
    return button->GetObject().AddComponent<AnimatedButton>();
}

Ref<Popup> InventoryFixture::AddPopup(Object& parent) {
    const auto popup = AddElement<Popup>(parent, "Popup");
    popup->overlay = AddShape(popup->GetObject(), "Overlay", Region::Fill(), kBlack);
    popup->popupContent = RectOf(AddElement(popup->GetObject(), "Content"));
    return popup;
}

} // namespace Testing
