#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace Engine {

namespace Detail {
/// The generation of every slot. Like the heap it belongs to the process, so that a `Ref` that outlives its `App`
/// reads as empty in the next. Main thread only.
extern std::uint32_t* slotGenerations;
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);
} // namespace Detail

/// Names an entity without keeping it alive: a slot, and the generation that the slot had when the entity took it.
struct EntityId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && Detail::slotGenerations[slot] == generation; }
    /// A key for hash maps. It differs from run to run, so never let it decide an order.
    std::uint64_t Key() const { return std::uint64_t{slot} << 32 | generation; }

    friend bool operator==(EntityId, EntityId) = default;
};

/// Anything that a `Ref` can point at and that can own listeners, tweens, routines and delayed calls.
/// Objects, components, scenes and the app are entities; a plain class becomes one by deriving from this.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    EntityId Id() const { return _id; }

protected:
    /// Empties every `Ref` to this entity now, ahead of its destructor.
    void Retire();

private:
    EntityId _id;
};

/// Thrown by going through an empty `Ref`.
class EmptyRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A reference that never dangles: it reads as empty once its target is destroyed, and going through an empty one
/// throws. `T` is an entity, or an interface that the target entity implements; to hold one, `T` need only be declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* target) : _target(target), _id(target ? IdOf(*target) : EntityId{}) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : _target(&target), _id(IdOf(target)) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _id(other.Id()) {}

    /// Null when empty. Good until the end of the frame.
    T* Get() const { return _id.IsAlive() ? _target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_id.IsAlive()) [[unlikely]] {
            Detail::ThrowEmptyRef(typeid(T*));
        }
        return *_target;
    }
    explicit operator bool() const { return _id.IsAlive(); }

    /// The same target as a `U`; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    EntityId Id() const { return _id; }

    /// Two references are equal when they have the same target or are both empty.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _id == other.Id() || (!*this && !other);
    }
    template <class U>
    bool operator==(U* other) const {
        return *this == Ref<U>(other);
    }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    template <class U>
    static EntityId IdOf(const U& target) {
        return dynamic_cast<const Entity&>(target).Entity::Id();
    }

    T* _target = nullptr;
    EntityId _id;
};

template <class T>
Ref(T*) -> Ref<T>;

/// Whoever a listener, tween, routine or delayed call ends with. Made from any entity, pointer to one, or `Ref`.
class Owner {
public:
    Owner() = default;
    Owner(const Entity& entity) : _entity(&entity), _id(entity.Id()) {}
    Owner(const Entity* entity) : Owner(entity ? Owner(*entity) : Owner()) {}
    template <class T>
    Owner(const Ref<T>& ref) : Owner(dynamic_cast<const Entity*>(ref.Get())) {}

    bool IsAlive() const { return _id.IsAlive(); }
    /// Null once the owner is gone.
    const Entity* Get() const { return IsAlive() ? _entity : nullptr; }
    EntityId Id() const { return _id; }

    bool operator==(const Owner& other) const { return _id == other._id; }

private:
    const Entity* _entity = nullptr;
    EntityId _id;
};

} // namespace Engine
