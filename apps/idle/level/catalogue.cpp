/*
 * Turns the numbers of FarmTable into the configuration items and object templates that the level
 * is built from. The constructor's three steps have a fixed order: goods come first, because
 * buildings are priced in money and yield bunch or bar, and characters are paid for in money and
 * haul lavender, oil and soap. The templates hold recipes, so their lambdas carry copies of what
 * they need. AddBuilding, Fill and TrackOf turn table rows into the fields of an item.
 */
#include "apps/idle/level/catalogue.h"

#include "apps/common/models/add_model.h"
#include "apps/common/models/palette.h"
#include "apps/common/models/portrait.h"
#include "apps/common/models/props.h"
#include "apps/common/theme/theme.h"
#include "apps/idle/builders/people.h"
#include "apps/idle/models/farm_buildings.h"
#include "apps/idle/models/goods.h"
#include "arcade_idle/buildings/crafter.h"
#include "arcade_idle/buildings/producer.h"
#include "arcade_idle/tags.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "framework/pooling/pool_object.h"
#include "framework/remote_config/idle_types.h"

namespace Game::Farm {

using namespace Palette;

namespace {

Sprite Picture(std::function<Model()> recipe) {
    return Portrait(std::move(recipe), {.size = 160, .outline = 4});
}

Ref<ResourceItem> BuildPiece(Object& root, Ref<Currency> currency, MeshPtr mesh, Vec3 size, int value) {
    const auto item = root.AddComponent<ResourceItem>();
    item->currency = currency;
    item->model = root.AddComponent<MeshRenderer>(std::move(mesh));
    item->useCustomItemSize = true;
    item->itemSize = size;
    item->value = value;
    return item;
}

/// Gives the currency its picture and its pooled piece, and returns the piece.
Template<ResourceItem> DefinePiece(Ref<Currency> currency, Model (*look)(), Vec3 size, int value) {
    // The recipe outlives this call, so it captures the parameters by copy; references to them
    // would dangle by the time a piece is built.
    const Template<ResourceItem> piece(currency->id, [=](Object& root) {
        root.AddComponent<PoolObject>();
        return BuildPiece(root, currency, MeshOf(look), size, value);
    });
    currency->objectTemplate = piece;
    currency->icon = Picture([look] { return look().Turn(0, 0, 30); });
    return piece;
}

// Unlike DefinePiece, this adds no PoolObject and leaves the currency's objectTemplate and icon
// alone. The trigger's radius of 0.2 is half the item size of 0.4, so the sphere just spans the
// coin.
Template<ResourceItem> LooseCoin(Ref<Currency> currency, int value) {
    return {"Coin", [=](Object& root) {
                const auto item = BuildPiece(root, currency, MeshOf(Coin), Vec3{0.4f}, value);
                root.tag = ArcadeIdleSystem::Tags::kResourceItem;
                item->modelCollider = root.AddComponent<SphereCollider>(0.2f);
                item->modelCollider->SetTrigger(true);
                item->pickable = true;
                return item;
            }};
}

} // namespace

Catalogue::Catalogue() {
    const FarmTable& table = FarmTable::Current();
    AddGoods(table.market);
    AddBuildings(table);
    AddCharacters(table);
}

void Catalogue::AddGoods(const MarketRow& market) {
    money = ItemNamed<Currency>("money");
    coins = ItemNamed<Currency>("coins");
    lavender = ItemNamed<Currency>("lavender");
    oil = ItemNamed<Currency>("oil");
    soap = ItemNamed<Currency>("soap");
    bill = DefinePiece(money, Bill, kBillSize, market.billValue);
    bunch = DefinePiece(lavender, LavenderBunch, kGoodsSize, 1);
    // Goods are priced in whole bills: with a billValue of 5 and oilBills of 3, a bottle is worth
    // 15. MarketRow::Validate has made sure that the product fits an int.
    bottle = DefinePiece(oil, OilBottle, kGoodsSize, market.oilBills * market.billValue);
    bar = DefinePiece(soap, SoapBar, kGoodsSize, market.soapBills * market.billValue);
    coin = LooseCoin(coins, market.tip);
    // This has to follow DefinePiece, which set the icon of money to a portrait of the bill.
    money->icon = Theme::Icon("money");
}

void Catalogue::AddBuildings(const FarmTable& table) {
    const Sprite bed = Picture([] { return Model{BedFrame(), BedPlants(0)}; });
    firstBed = AddBuilding("first_bed", "Lavender", table.firstBed, bed);
    secondBed = AddBuilding("second_bed", "Lavender", table.secondBed, bed);
    for (const auto& item : {firstBed, secondBed}) {
        item->buildingType = BuildingType::Producer;
        item->produceItem.yieldResource = bunch;
    }
    press = AddBuilding("press", "Oil press", table.press, Picture(PressFrame));
    kettle = AddBuilding("kettle", "Soap kettle", table.kettle, Picture(Kettle));
    // The kettle takes in the same bunch that both beds yield, and turns it into a bar.
    kettle->buildingType = BuildingType::Crafter;
    kettle->craftItem.resource = bunch;
    kettle->craftItem.yieldResource = bar;
    cottage = AddBuilding("cottage", "Helpers", table.cottage, Theme::Icon("worker"));
    barn = AddBuilding("barn", "Upgrades", table.barn, Theme::Icon("upgrade"));
    fountain = AddBuilding("fountain", "Fountain", table.fountain, Picture(Fountain));
}

void Catalogue::AddCharacters(const FarmTable& table) {
    player = ItemNamed<PlayerItem>("you");
    Fill(*player, table.player);
    // FarmTable::Validate keeps chestBills at or below kMostChestBills, so the extra place leaves
    // an empty purse one short of full even after the largest chest.
    purse = ItemNamed<PlayerItem>("purse");
    // A full stack would not set off a money pile.
    purse->collectCapacity = FarmTable::kMostChestBills + 1;
    purse->stackDuration = table.player.stackSeconds;

    const auto hire = [&](const std::string& id, std::vector<Ref<Currency>> goods, Color overalls) {
        const auto item = ItemNamed<WorkerItem>(id);
        // Both kinds of worker are filled from the one workers row, so they share prices, speed
        // and upgrade tracks, and differ in goods and overalls.
        Fill(*item, table.workers);
        // Copies again: item, goods and overalls are locals of hire and are gone when a worker's
        // body is built.
        item->objectTemplate = Template<>(id, [=](Object& root) { BuildWorker(root, item, goods, overalls); });
        return item;
    };
    picker = hire("picker", {lavender}, kBlue);
    porter = hire("porter", {oil, soap}, kOrange);
    // The link is set on the picker alone; the porter does not point back.
    picker->mutualItems = {porter};
}

Ref<BuildingItem> Catalogue::AddBuilding(const std::string& id, std::string title, const BuildingRow& row,
                                         Sprite icon) const {
    const auto item = ItemNamed<BuildingItem>(id);
    item->title = std::move(title);
    item->icon = std::move(icon);
    // BuildingRow::Validate lets exactly one of price and rewards be above 0, so testing rewards
    // is enough. A price of 50 with no rewards gives a Currency cost of 50; a price of 0 with 2
    // rewards gives a Rewarded cost with a rewardAmount of 2.
    item->cost = {.costType = row.rewards > 0 ? CostType::Rewarded : CostType::Currency,
                  .currency = money,
                  .amount = row.price,
                  .rewardAmount = row.rewards};
    item->produceDuration = row.seconds;
    item->inputCapacity = item->outputCapacity = row.capacity;
    // A building without levels is given no ProduceDuration track, rather than an empty one.
    if (!row.levels.empty()) {
        item->upgrades[BuildingUpgradeType::ProduceDuration] = TrackOf(row.levels);
    }
    return item;
}

// Serves the player and the workers alike. Both tracks are assigned even when the row lists no
// levels, and are then empty.
void Catalogue::Fill(CharacterItem& item, const CharacterRow& row) const {
    item.collectCapacity = row.capacity;
    item.movementSpeed = row.speed;
    item.stackDuration = row.stackSeconds;
    item.cost.currency = money;
    item.costAmounts = row.hirePrices;
    // Three hire prices allow three purchases. An empty list, which the table accepts for the
    // player but not for workers, still counts as one.
    item.purchaseCount = std::max(1, static_cast<int>(row.hirePrices.size()));
    item.upgrades[CharacterUpgradeType::CollectCapacity] = TrackOf(row.capacityLevels);
    item.upgrades[CharacterUpgradeType::MovementSpeed] = TrackOf(row.speedLevels);
}

// Keeps the order of the table, so the first row becomes the first upgrade. A row with price 20
// and value 3 becomes a cost of 20 money for the value 3. The money item must already exist, as
// each cost refers to it.
IdleLevelUpgrade Catalogue::TrackOf(const std::vector<LevelRow>& levels) const {
    IdleLevelUpgrade track;
    for (const LevelRow& level : levels) {
        track.list.push_back({{.currency = money, .amount = level.price}, level.value});
    }
    return track;
}

} // namespace Game::Farm
