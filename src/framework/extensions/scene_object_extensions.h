/*
 * Helpers for raising signals that may be missing and for looking up components with callbacks.
 * The lookups on the object itself all end in the `GetComponent` with two callbacks, which runs
 * exactly one of them and then returns the reference, empty or not.
 */
#pragma once

#include "engine/core/type_names.h"
#include "framework/prelude.h"

namespace VeskStudio::SceneObjectExtensions {

/// Raises `evt`; a missing one is only a warning.
inline void Trigger(const Object& self, const Signal<>* evt) {
    if (evt) {
        evt->Raise();
    } else {
        Log::Warning("Tried to invoke a missing event on {}", self.Name());
    }
}

template <class T>
void Trigger(const Object& self, const Signal<T>* evt, const T& data) {
    if (evt) {
        evt->Raise(data);
    } else {
        // The value goes into the warning, so `T` must be a type the log can format, even if `evt`
        // is never null.
        Log::Warning("Tried to invoke a missing event on {} with the {} {}", self.Name(), TypeName<T>(), data);
    }
}

/// Calls `success` with the object's `T`, or `failure` when it has none.
template <class T>
Ref<T> GetComponent(const Object& self, std::invocable<T&> auto success, std::invocable auto failure) {
    const Ref<T> component = self.GetComponent<T>();
    if (component) {
        success(*component);
    } else {
        failure();
    }
    return component;
}

template <class T>
Ref<T> GetComponent(const Object& self, std::invocable<T&> auto callback) {
    return GetComponent<T>(self, callback, [] {});
}

/// Logs an error when the object has no `T`.
template <class T>
Ref<T> GetComponentRequired(const Object& self, std::invocable<T&> auto callback) {
    // The error is only logged: the caller still gets an empty reference and must test it.
    return GetComponent<T>(self, callback,
                           [&] { Log::Error("Could not find {} on {}", FullTypeName(typeid(T)), self.Name()); });
}

template <class T>
Ref<T> GetComponentRequired(const Object& self) {
    return GetComponentRequired<T>(self, [](T&) {});
}

template <class T>
bool TryGetComponentInChildren(const Object& self, Ref<T>& component) {
    // Overwritten even when nothing is found, so an earlier value of `component` is lost.
    component = self.GetComponentInChildren<T>();
    return static_cast<bool>(component);
}

template <class T>
bool TryGetComponentInParent(const Object& self, Ref<T>& component) {
    component = self.GetComponentInParent<T>();
    return static_cast<bool>(component);
}

} // namespace VeskStudio::SceneObjectExtensions
