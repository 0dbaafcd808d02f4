/*
 * Puts together the player's avatar: a physical body, a navigation agent, the visible model, and
 * the components that carry, pay, upgrade and animate. The order matters, because the model's rig
 * is needed by the work bar, the stack and the animation, and the events are connected only when
 * the components they reach exist. The movement type in the tuning decides whether the agent is
 * used for walking or is switched off. The trail of dust is a separate object that is given the
 * avatar as its target.
 */
#include "apps/salon/builders/player_builder.h"

#include "apps/salon/builders/channels.h"
#include "apps/salon/builders/character_parts.h"
#include "apps/salon/builders/layers.h"
#include "apps/salon/builders/overhead_signs.h"
#include "engine/audio/audio_listener.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_trail.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "framework/events/event_listener.h"
#include "salon/characters/currency_transfer.h"
#include "salon/world/player_trail.h"

namespace Game::Orchidia {
namespace {

// At this acceleration a speed of 5 is reached in 0.005 seconds, within a single frame.
constexpr float kInstant = 1000;
/// She touches no floor that would slow her, so without it a shove would carry her on across the salon.
constexpr float kFootGrip = 20;

void AddPhysicalBody(Object& avatar) {
    // The extra 0.02 holds the capsule's lower end just above the floor, so that it does not rub
    // on it or catch on its edges.
    avatar.AddComponent<CapsuleCollider>(kCharacterRadius, kCharacterHeight, Vec3{0, kCharacterHeight / 2 + 0.02f, 0});
    const auto body = avatar.AddComponent<RigidBody>();
    // A contact may push her along the floor, but can neither tip nor turn her, nor lift her off
    // it. With the height frozen, gravity has nothing to do.
    body->constraints = RigidBodyConstraints::FreezeRotation | RigidBodyConstraints::FreezePositionY;
    body->useGravity = false;
    body->drag = kFootGrip;
}

void AddTrail(Object& parent, const Transform& avatar) {
    // The avatar's local position is right here only because the trail is added to the same
    // parent.
    const auto trail = parent.Add<PlayerTrail>("PlayerTrail", {.at = avatar.LocalPosition()});
    trail->target = avatar.GetObject().GetTransform();
    Object& dust = trail->GetObject().AddChild("Dust", {.at = {0, 0.12f, 0}});
    dust.AddComponent<ParticleSystem>(ParticleEffect{.maxParticles = 24,
                                                     .radius = {0.12f, 0, 0.12f},
                                                     .speed = {0.3f, 0.7f},
                                                     .lifetime = {0.35f, 0.55f},
                                                     .size = {0.2f, 0.36f},
                                                     .colors = {Color::Hex(0xFFFFFF, 0.8f)}});
    dust.AddComponent<ParticleTrail>();
}

} // namespace

Ref<Player> AddPlayer(Object& parent, const Placement& start, const PlayerTuning& tuning) {
    Object& avatar = parent.AddChild("Player", start);
    avatar.layer = Layer::kPlayer;
    AddPhysicalBody(avatar);
    const auto agent = avatar.AddComponent<NavAgent>();
    agent->radius = kCharacterRadius;
    // On the navigation mesh the agent sets the pace, so it must respond at once and leave the
    // turning to others. A reach of 0 allows it no place off the mesh.
    if (tuning.item.movementType == MovementType::Navmesh) {
        agent->offMeshReach = 0;
        agent->angularSpeed = 0;
        agent->acceleration = kInstant;
    } else {
        // It walks her nowhere, but the others walk round her as round one another, and do not shove her out of a zone.
        agent->SetEnabled(false);
    }
    avatar.AddComponent<AudioListener>();
    AddTrail(parent, avatar.GetTransform());

    // Comes before the parts below, which hang on the model's rig.
    const StaffModel model = AddStaffModel(avatar, StaffRole::Player);
    const WorkBarView workBar = AddWorkBar(model.rig.overhead->GetObject());
    const auto player = avatar.AddComponent<Player>();
    player->characterAnimationControl = AddAnimationControl(avatar, model.rig);
    player->customization = AddGadgets(avatar, model);
    player->stack = AddStack(avatar, model.rig, tuning.resourceCollectRate);
    player->characterUpgrade = AddStats(avatar, tuning.item);
    player->currencyTransfer = avatar.AddComponent<CurrencyTransfer>();
    player->currencyTransfer->currencySpawnRate = tuning.currencySpawnRate;
    // Unlike the cashier, she both registers and cares, so she gets both fills and the canvas that
    // switches between them.
    player->workBarTransform = workBar.bar;
    player->careCanvas = workBar.careCanvas;
    player->careFillImage = workBar.careFill;
    player->receptionFillImage = workBar.receptionFill;

    // These come last, since they read the stack and the upgrade component that are assigned
    // above.
    player->onMovementStateChange.Connect(player, &Player::MovementStateChange);
    player->stack->onStatusChange.Connect(player, &Player::OnStackStatusChange);
    Bind(SalonChannels::StatUpgraded(), player->characterUpgrade, &CharacterUpgrade::OnCharacterUpgrade);
    return player;
}

} // namespace Game::Orchidia
