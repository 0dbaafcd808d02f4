/*
 * Puts together the player and the workers from shared parts: a capsule, a dressed farmhand and a
 * stack in the hands. The player also gets a solid body, a purse on the back, a coin magnet and
 * carrying sounds, while a worker gets a navigation agent and a sign for sleep. AddPlayer creates
 * its own object, whereas BuildWorker fills the one it is given. News events bring level upgrades
 * to the brain, the hand stacks and the workers.
 */
#include "apps/idle/builders/people.h"

#include "apps/common/character/character.h"
#include "apps/common/character/character_clips.h"
#include "apps/common/character/character_rig.h"
#include "apps/common/character/head.h"
#include "apps/common/character/outfit.h"
#include "apps/common/models/add_model.h"
#include "apps/common/models/palette.h"
#include "apps/common/models/shapes.h"
#include "apps/common/sound/studio_sounds.h"
#include "apps/common/theme/theme.h"
#include "apps/idle/level/catalogue.h"
#include "apps/idle/models/goods.h"
#include "apps/idle/play/face_camera.h"
#include "arcade_idle/characters/character.h"
#include "arcade_idle/characters/character_animator.h"
#include "arcade_idle/characters/worker_ai.h"
#include "arcade_idle/inventory/idle_inventory.h"
#include "arcade_idle/stacks/currency_magnet.h"
#include "arcade_idle/tags.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/feedback/effects.h"
#include "engine/feedback/feedback_player.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/layout/region.h"
#include "engine/ui/ui.h"
#include "framework/events/event_listener.h"

namespace Game::Farm {

using namespace Palette;

namespace {

constexpr float kMagnetRadius = 0.8f;

Model SunHat(Color band) {
    // The band's radius of 0.315 is just over the crown's 0.31, which keeps it visible around the
    // hat.
    return Model{Cone(kButter, 0.52f, 0.3f, 0.07f, 12), Dome(kButter, 0.31f).Scale(1, 0.8f, 1).At(0, 0.06f, 0),
                 Cylinder(band, 0.315f, 0.09f, 10).At(0, 0.06f, 0)}
        .At(0, 0.17f, 0)
        .Turn(-30, 0, 0);
}

Ref<Collider> AddCapsule(Object& object, bool isTrigger) {
    // The centre lies at half the height plus 0.02, so the capsule's lower end hovers slightly
    // above the floor and does not rub against it.
    const auto capsule =
        object.AddComponent<CapsuleCollider>(kCharacterRadius, kCharacterHeight, kUp * (kCharacterHeight / 2 + 0.02f));
    capsule->SetTrigger(isTrigger);
    return capsule;
}

CharacterRig AddFarmhand(Object& root, HairStyle hair, Color overalls) {
    const CharacterRig rig = AddCharacter(root, {.face = Face::Lashes,
                                                 .hairStyle = hair,
                                                 .outfit = {Garment::Overalls, kWhite, overalls, kYellow},
                                                 .shoes = kWalnut});
    AddModel(*rig.head, "Hat", MeshOf(SunHat, overalls));
    rig.animator->SetController(Shared<WalkerController>());
    rig.figure->AddComponent<CharacterAnimator>();
    return rig;
}

Ref<IdleStack> AddStack(Object& root, std::string name, Ref<Transform> foot, Ref<CharacterItem> item,
                        std::vector<Ref<Currency>> goods) {
    const auto stack = root.Add<IdleStack>(std::move(name));
    AddCapsule(stack->GetObject(), true);
    // The foot's world position is turned into one local to the root, which also holds for the
    // stack, since that sits at the root's origin. It is read once, while building: the new foot
    // hangs under the stack and does not follow the moving rig.
    const Vec3 at = root.GetTransform().InverseTransformPoint(foot->Position());
    stack->firstStackTransform = stack->GetObject().AddChild("Foot", {.at = at}).GetTransform();
    stack->characterItem = item;
    stack->collectibleCurrencies = std::move(goods);
    return stack;
}

Ref<IdleStack> AddHandStack(Object& root, const CharacterRig& rig, Ref<CharacterItem> item,
                            std::vector<Ref<Currency>> goods) {
    const auto stack = AddStack(root, "Hands", rig.handStack, item, std::move(goods));
    stack->stackPlace = IdleStack::StackPlaces::Hand;
    // The stack on the back comes straight from AddStack and so does not get this binding.
    Bind(News::CharacterLevelUpgrade(), stack, &IdleStack::OnCharacterLevelUpgrade);
    return stack;
}

Object& AddWord(Object& parent, std::string text, Vec3 at, const Theme::Tone& tone) {
    // The word starts hidden, and the returned object goes to the part that shows it: the hand
    // stack for MAX, the worker for sleep.
    const auto canvas = AddWorldCanvas(parent, "Word", {100, 44}, {.at = at, .active = false});
    canvas->alwaysOnTop = true;
    canvas->GetObject().AddComponent<FaceCamera>();
    Theme::AddBadge(canvas->GetObject(), "Badge", Region::Fill(), tone, std::move(text));
    return canvas->GetObject();
}

void AddCarrySound(Character& character) {
    Object& root = character.GetObject();
    const auto source = root.AddComponent<AudioSource>();
    source->clip = Sounds::StackPop();
    // The source must stay silent when it is enabled, because the sound is meant to come through
    // the feedback player.
    source->playOnEnable = false;
    character.feedbacks = root.AddComponent<FeedbackPlayer>();
    character.feedbacks->Add<AudioEffect>(source);
    character.minPitch = 0.9f;
    character.maxPitch = 1.6f;
}

/// Only a building takes its bills off the stack, and the shops would leave them there.
void ShedSpentBills(Ref<IdleStack> purse) {
    Listen(purse->GetObject(), News::CurrencyChange()).Connect(purse, [purse](const std::any&) {
        // The division drops the remainder: with bills worth 5 and 23 in money, 4 bills may stay,
        // so a purse of 6 loses 2. The value of a bill must not be zero.
        const int affordable = IdleInventory::TotalMoney() / FarmTable::Current().market.billValue;
        // The loop ends because each removal lowers the count. Money that comes in adds no bills
        // here; this only takes surplus ones away.
        while (purse->CurrentCapacity() > affordable) {
            purse->RemoveOneItem(purse->economyCurrency)->Destroy(purse->eraseDuration);
        }
    });
}

} // namespace

FarmPlayer AddPlayer(Object& level, Vec3 at) {
    const Catalogue& items = Catalogue::Current();
    Object& root = level.AddChild("Player", {.at = at, .turn = {0, 180, 0}});
    root.tag = Tags::kIdlePlayer;
    AddCapsule(root, false);
    const auto body = root.AddComponent<RigidBody>();
    // Without gravity and with y frozen, the player keeps the height of the floor. Frozen rotation
    // stops collisions from tipping or spinning the body, so turning is left to code.
    body->useGravity = false;
    body->constraints = RigidBodyConstraints::FreezePositionY | RigidBodyConstraints::FreezeRotation;
    root.AddComponent<AudioListener>();
    const CharacterRig rig = AddFarmhand(root, HairStyle::Pigtails, kRose);

    const auto brain = root.AddComponent<PlayerBrain>();
    brain->characterItem = items.player;
    Bind(News::CharacterLevelUpgrade(), brain, &PlayerBrain::OnCharacterLevelUpgrade);

    // The hands take the three goods and the back takes money, so the two stacks never compete for
    // an item.
    const auto hands = AddHandStack(root, rig, items.player, {items.lavender, items.oil, items.soap});
    hands->maxObject = AddWord(root, "MAX", kZero, Theme::kRed);
    hands->maxObjectOffset = 0.6f;

    const auto character = root.AddComponent<Character>();
    AddCarrySound(*character);
    character->moneyStacker = AddStack(root, "Back", rig.backStack, items.purse, {items.money});
    // ShedSpentBills removes items of this currency, so it has to be set before the first change
    // of money is heard.
    character->moneyStacker->economyCurrency = items.money;
    ShedSpentBills(character->moneyStacker);

    const auto magnet = root.Add<CurrencyMagnet>("Magnet", {.at = kUp * 0.8f});
    magnet->collectibleCurrencies = {items.coins};
    magnet->collectRadius = kMagnetRadius;
    magnet->playerItem2 = items.player;

    // The board is built along with the player but hidden, and it is returned so that it can be
    // shown while it is on loan.
    return {brain, hands,
            AddModel(root, "Hoverboard", MeshOf(Hoverboard), {.at = kUp * -0.06f, .active = false})->GetObject()};
}

void BuildWorker(Object& root, Ref<CharacterItem> item, std::vector<Ref<Currency>> goods, Color overalls) {
    // A trigger does not block, so workers and the player can pass through one another. The
    // kinematic body is not pushed by forces, which leaves the walking to the agent.
    AddCapsule(root, true);
    root.AddComponent<RigidBody>(RigidBody::Kind::Kinematic);
    const CharacterRig rig = AddFarmhand(root, HairStyle::Bob, overalls);
    root.AddComponent<Character>()->characterType = CharacterType::AI;

    const auto worker = root.AddComponent<WorkerAI>();
    worker->characterItem = item;
    worker->idleStack = AddHandStack(root, rig, item, std::move(goods));
    worker->sleepingParticle = AddWord(root, "z Z z", kUp * 2.1f, Theme::kBlue);
    worker->navMeshAgent = root.AddComponent<NavAgent>();
    // The item must not be null, as its speed is read right here. This is the speed at the time of
    // building; later levels arrive through the upgrade event bound below.
    worker->navMeshAgent->speed = item->movementSpeed;
    worker->navMeshAgent->stoppingDistance = 0.3f;
    worker->navMeshAgent->offMeshReach = 0;
    Bind(News::CharacterLevelUpgrade(), worker, &WorkerAI::OnCharacterLevelUpgrade);
    Bind(News::BuildingUnlock(), worker, &WorkerAI::OnBuildingUnlocked);
}

} // namespace Game::Farm
