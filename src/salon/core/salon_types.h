#pragma once

#include "engine/core/describe.h"
#include "salon/care/care_type.h" // IWYU pragma: export

// The salon's shared vocabulary. The values are saved and used as list indices: never reorder them.

namespace Game::Orchidia {

enum class CareStatus { Waiting, InCare, Completed };
DESCRIBE_ENUM(CareStatus, Waiting, InCare, Completed)

enum class CareAnimateType { Animation, Particle, Both };
DESCRIBE_ENUM(CareAnimateType, Animation, Particle, Both)

enum class WorkAreaState {
    Empty,
    /// Reserved for a customer, or being worked.
    InProcess,
    /// Its customer is done here, and waits seated for a machine of the next care.
    Busy,
};
DESCRIBE_ENUM(WorkAreaState, Empty, InProcess, Busy)

/// Seen from a character's stack: it collects from a storage, or releases into it.
enum class TransferDirection { Collect, Release };
DESCRIBE_ENUM(TransferDirection, Collect, Release)

enum class CurrencyType { Dollar, Diamond };
DESCRIBE_ENUM(CurrencyType, Dollar, Diamond)

/// The cashier counts as a worker.
enum class CharacterType { Player, Worker };
DESCRIBE_ENUM(CharacterType, Player, Worker)

enum class MovementType { None, Physical, Translate, Navmesh };
DESCRIBE_ENUM(MovementType, None, Physical, Translate, Navmesh)

enum class MovementState { Idle, Running };
DESCRIBE_ENUM(MovementState, Idle, Running)

/// Whether a character carries anything.
enum class TransportStatus { Empty, Transport };
DESCRIBE_ENUM(TransportStatus, Empty, Transport)

enum class AnimState { Idle, Walk, Care };
DESCRIBE_ENUM(AnimState, Idle, Walk, Care)

enum class CustomerState { Idle, Walking, WaitingChair, Reception, Care, DropStar, Leave };
DESCRIBE_ENUM(CustomerState, Idle, Walking, WaitingChair, Reception, Care, DropStar, Leave)

enum class CustomizeStatus { Prepare, InProcess, Completed };
DESCRIBE_ENUM(CustomizeStatus, Prepare, InProcess, Completed)

enum class WaitingType { Sit, Stand };
DESCRIBE_ENUM(WaitingType, Sit, Stand)

enum class CashierState { Idle, Walking, Register };
DESCRIBE_ENUM(CashierState, Idle, Walking, Register)

/// A worker stacks at the truck and unstacks at the trash.
enum class WorkerState { Idle, Walking, Care, Stack, Unstack };
DESCRIBE_ENUM(WorkerState, Idle, Walking, Care, Stack, Unstack)

/// `Disable` is not for sale yet, `Locked` is for sale, and `Unlocked` is bought.
enum class ImprovableAreaState { Disable, Locked, Unlocked, Upgraded, None };
DESCRIBE_ENUM(ImprovableAreaState, Disable, Locked, Unlocked, Upgraded, None)

/// Whether an area in this state can be used.
constexpr bool CountsAsUnlocked(ImprovableAreaState state) {
    return state == ImprovableAreaState::Unlocked || state == ImprovableAreaState::Upgraded;
}

enum class CharacterUpgradeType { MovementSpeed, Capacity, WorkSpeed };
DESCRIBE_ENUM(CharacterUpgradeType, MovementSpeed, Capacity, WorkSpeed)

} // namespace Game::Orchidia
