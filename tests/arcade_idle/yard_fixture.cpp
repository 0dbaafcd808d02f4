/*
 * Supplies the yard in which the stack and storage tests run: bills, stocked storages and a
 * character with a stack. SetUp shortens the waits and defines the bill; Stock fills a storage,
 * Embody gives a brain its body and stack, and AddCarrier uses Embody for the player. Tests then
 * steer the carrier with Fidget and fill it with Load.
 */
#include "tests/arcade_idle/yard_fixture.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "framework/events/event_listener.h"
#include "framework/settings/game_settings.h"

namespace Testing {

void YardFixture::SetUp() {
    BuildingFixture::SetUp();
    // Tests count items after fractions of a second, so changing this wait or the stack duration
    // below shifts their expected numbers.
    GameSettings::Current().characterZoneWaitDuration = 0.1f;
    for (const auto& item : std::initializer_list<Ref<CharacterItem>>{you, porter}) {
        IdleInventory::GetCharacterData(item)->stackDuration = 0.1f;
    }
    // The template keeps a pointer to the fixture and reads money when a bill is built, so it must
    // not be used after the fixture is gone.
    billItem = {"Bill", [this](Object& root) {
                    root.tag = Tags::kResourceItem;
                    root.AddComponent<SphereCollider>(0.1f)->SetTrigger(true);
                    const auto bill = root.AddComponent<ResourceItem>();
                    bill->currency = money;
                    bill->pickable = true;
                    return bill;
                }};
}

Ref<ResourceItem> YardFixture::DropBill(Vec3 at, int value) const {
    return billItem.Instantiate({}, {.at = at}, [&](ResourceItem& bill) {
        bill.value = value;
        bill.GetTransform().SetPosition(at);
    });
}

Ref<Collider> YardFixture::MakeZone(Object& object) {
    object.tag = Tags::kZone;
    const auto trigger = object.AddComponent<BoxCollider>(Vec3{2});
    trigger->SetTrigger(true);
    return trigger;
}

// Writes the fields and the item list directly, without AddItem, so no room is checked and no
// event is raised. The accepted currency is that of the item's prototype.
void YardFixture::Stock(Storage& storage, const Template<ResourceItem>& item, int count, int capacity) {
    storage.trigger = MakeZone(storage.GetObject());
    storage.currencies = {item.Prototype()->currency};
    storage.capacity = capacity;
    for (int made = 0; made < count; ++made) {
        storage.items.push_back(item.Instantiate(storage.GetTransform()));
    }
}

// Expects to run while the mind's object is being built. The brain and the stack get the same
// character item, and both listen for level upgrades.
Ref<IdleStack> YardFixture::Embody(Ref<CharacterBrainBase> mind, Ref<CharacterItem> item, CharacterType type) const {
    Object& root = mind->GetObject();
    mind->characterItem = item;
    root.AddComponent<CapsuleCollider>(0.3f, 1.f);
    root.AddComponent<RigidBody>(RigidBody::Kind::Kinematic);
    root.Add<Animator>("Model")->GetObject().AddComponent<CharacterAnimator>();

    const auto pile = root.Add<IdleStack>("Stack");
    pile->GetObject().AddComponent<SphereCollider>(0.3f)->SetTrigger(true);
    pile->characterItem = item;
    pile->collectibleCurrencies = {wood, plank, money};
    pile->economyCurrency = money;
    pile->firstStackTransform = pile->GetObject().AddChild("Foot").GetTransform();
    pile->maxObject = pile->GetObject().AddChild("Max", {.active = false});

    const auto body = root.AddComponent<Character>();
    body->characterType = type;
    body->moneyStacker = pile;
    Bind(IdleInventory::Events()->onCharacterLevelUpgrade, mind, &CharacterBrainBase::OnCharacterLevelUpgrade);
    Bind(IdleInventory::Events()->onCharacterLevelUpgrade, pile, &IdleStack::OnCharacterLevelUpgrade);
    return pile;
}

void YardFixture::AddCarrier(const std::function<void()>& finish) {
    // The old carrier goes at once, before the new one is built, so the two never stand in the
    // scene together.
    if (brain) {
        brain->GetObject().DestroyNow();
    }
    Build([&](Object& root) {
        brain = root.AddComponent<PlayerBrain>();
        brain->movementType = PlayerBrain::MovementType::Translate;
        stack = Embody(brain, you, CharacterType::Player);
        // Runs when brain and stack are both set but before any frame, so a test can still change
        // how the stack starts. An empty function would throw here.
        finish();
    });
    RunFrames();
}

void YardFixture::Fidget(bool isMoving) const {
    // The brain is kept from moving and the animator's value is set by hand, so the character can
    // seem to walk without leaving its place.
    brain->canMove = false;
    brain->GetCharacterAnimator()->SetFloat("Magnitude", isMoving ? 1 : 0);
}

void YardFixture::Load(const Template<ResourceItem>& item, int count) const {
    for (int added = 0; added < count; ++added) {
        // Every item has to fit: a full stack makes the test fail here, though the loop goes on.
        EXPECT_TRUE(stack->AddOneItem(item.Instantiate()));
    }
}

} // namespace Testing
