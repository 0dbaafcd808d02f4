#include "apps/salon/builders/earning_builders.h"

#include <algorithm>

#include "apps/common/models/add_model.h"
#include "apps/common/models/props.h"
#include "apps/salon/builders/layers.h"
#include "apps/salon/builders/markings.h"
#include "apps/salon/models/desks.h"
#include "salon/earnings/currency_tween.h"
#include "salon/earnings/money.h"
#include "salon/earnings/star.h"
#include "salon/world/heap_settling.h"

namespace Game::Orchidia {
namespace {

constexpr int kPooledStars = 24;
constexpr int kPooledBills = 40;
constexpr int kPooledPaymentBills = 8;

/// Seen from above at an angle, a bill that lies a metre behind the player looks as if it touched her head.
constexpr float kPickUpRadius = 1.0f;
constexpr int kMostBillsInAPile = 24;
/// Seen from the player camera, a heap of this many covers the floor round its machine two or three bills deep. More
/// would lie unseen under the top ones, or spread it into a carpet; past it, the heap's top bill carries the worth.
constexpr int kMostBillsInAHeap = 64;
constexpr float kStarThickness = 0.12f;
/// How far from the desk the player's body may be.
constexpr float kDeskReach = 0.45f;

/// Swings out sideways and then up into the HUD, where it arrives facing the camera.
void SetFlight(ItemTween& item, float seconds, float arrivalScale) {
    item.animateDuration = seconds;
    item.xCurve = {{0, 0, 0, -0.6f}, {1, 1, 2, 0}};
    item.yCurve = {{0, 0, 0, 0.2f}, {1, 1, 1.8f, 0}};
    item.zCurve = Curve::EaseInOut();
    item.targetRotate = {270, 0, 0};
    item.targetScale = Vec3{arrivalScale};
}

/// What flies in front of the camera must not darken the salon behind it.
void Show(Object& item, MeshPtr mesh) {
    item.AddComponent<MeshRenderer>(std::move(mesh))->castsShadows = false;
}

Ref<Star> BuildStar(Object& root) {
    Show(root, MeshOf(GoldStar));
    const auto star = root.AddComponent<Star>();
    SetFlight(*star, 0.55f, 0.8f);
    star->collectDelay = 0.05f;
    star->duration = 0.8f;
    return star;
}

Ref<Money> BuildBill(Object& root, Ref<Heaps> heaps) {
    Show(root, MeshOf(Bill));
    root.layer = Layer::kBill;
    // Bills lie on one another rather than in one another.
    root.AddComponent<BoxCollider>(kBillSize, kUp * (kBillSize.y / 2))->SetContactLayers(LayerBit(Layer::kScenery));
    const auto reach = root.AddComponent<SphereCollider>(kPickUpRadius);
    reach->SetTrigger(true);
    reach->SetContactLayers(LayerBit(Layer::kPlayer));

    const auto bill = root.AddComponent<Money>();
    SetFlight(*bill, 0.5f, 0.7f);
    bill->rb = root.AddComponent<RigidBody>(RigidBody::Kind::Kinematic);
    const auto heap = root.AddComponent<HeapSettling>();
    heap->body = bill->rb;
    heap->heaps = heaps;
    heap->size = kBillSize;
    heap->mostInAHeap = kMostBillsInAHeap;
    heap->onJoinedFullHeap.Connect(bill, &Money::JoinHeap);
    bill->torqueForce = 3.2f;
    return bill;
}

Ref<CurrencyTween> BuildPaymentBill(Object& root) {
    Show(root, MeshOf(Bill));
    const auto bill = root.AddComponent<CurrencyTween>();
    bill->initialScaleRate = 40;
    bill->collectTweenDuration = 0.35f;
    return bill;
}

/// Layers of six, a little untidy.
Placement PlaceInPile(int index) {
    constexpr int kColumns = 2;
    constexpr int kRows = 3;
    const Vec3 cell{index % kColumns, index / (kColumns * kRows), index / kColumns % kRows};
    const Vec3 middle{(kColumns - 1) / 2.f, 0, (kRows - 1) / 2.f};
    const auto twist = static_cast<float>(index * 7 % 13 - 6);
    return {.at = (cell - middle) * (kBillSize + Vec3{0.06f, 0.01f, 0.06f}) + kUp * 0.02f, .turn = {0, twist, 0}};
}

} // namespace

Ref<PoolManager> AddPools(Object& parent) {
    const auto pools = parent.Add<PoolManager>("Pools");
    pools->dontDestroy = false;
    const auto heaps = pools->GetObject().AddComponent<Heaps>();
    pools->poolItems = {
        {"Stars", Template<Star>("Star", BuildStar), kPooledStars},
        {"Bills", Template<Money>("Bill", [heaps](Object& root) { return BuildBill(root, heaps); }), kPooledBills},
        {"Payment bills", Template<CurrencyTween>("PaymentBill", BuildPaymentBill), kPooledPaymentBills},
    };
    return pools;
}

Ref<MoneyStack> AddMoneyPile(Object& parent, Vec3 at, int dollars) {
    const auto pile = parent.Add<MoneyStack>("MoneyPile", {.at = at});
    AddFloorTrigger(pile->GetObject(), {1.6f, 1.4f});
    const int bills = std::min(dollars, kMostBillsInAPile);
    for (int i = 0; i < bills; ++i) {
        const auto bill = BuildBill(pile->GetObject().AddChild("Bill", PlaceInPile(i)), {});
        bill->revenue = dollars / bills + (i < dollars % bills ? 1 : 0);
        pile->monies.push_back(bill);
    }
    return pile;
}

Ref<StarDesk> AddStarDesk(Object& parent, Vec3 at, const StarDeskLimits& limits) {
    const auto desk = parent.Add<StarDesk>("StarDesk", {.at = at});
    Object& root = desk->GetObject();
    const StarDeskModel model = AddStarDeskModel(root);
    AddObstacle(root, model.obstacle);
    const Vec3 reach = model.obstacle.Size() + 2 * kDeskReach;
    AddFloorTrigger(root, {reach.x, reach.z});

    desk->waitingPoint = model.waitingPoint;
    desk->maxStarAmount = limits.shownStars;
    desk->stackStarTriggerAmount = limits.starsBeforeArrow;
    desk->arrow = AddPointer(root, {0, 1.9f, 0});
    desk->arrow->SetActive(false);

    desk->alignmentType = AlignmentType::Grid;
    desk->objectsHolder = root.AddChild("Stars").GetTransform();
    desk->caseList = model.slots;
    desk->baseHeight = model.slots.front()->Position().y;
    desk->spacing = kStarThickness;
    desk->stackDuration = 0.5f;
    desk->archHeight = 1.4f;
    return desk;
}

} // namespace Game::Orchidia
