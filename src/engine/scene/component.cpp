/*
 * Carries out a component's switches, routines and delayed calls by handing them to the app's
 * `Scheduler` and to `LifeCycle`, with the component as owner. What stays here are flags that
 * decide whether those need to be asked at all. Calls by name are looked up in the component's
 * type and then scheduled like the others.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/core/scheduler.h"
#include "engine/scene/life_cycle.h"

namespace Engine {
namespace {

Scheduler& CurrentScheduler() {
    return App::Current().Get<Scheduler>();
}

Task CallByName(Component& component, Schedule schedule) {
    const NamedMethod* method = component.Type().FindMethod(schedule.name);
    if (!method) {
        // An unknown name fails here, when the call is scheduled, not later when it falls due.
        throw std::invalid_argument(fmt::format("{} has no method {}", component.Type().name, schedule.name));
    }
    // The lambda holds the component by reference, so the call must not outlive it; passing the
    // component as owner ties the two together.
    return CurrentScheduler().Call(component, std::move(schedule),
                                   [&component, method] { method->call(component, {}); });
}

} // namespace

const NamedMethod* ComponentType::FindMethod(std::string_view methodName) const {
    const auto found = std::ranges::find(methods, methodName, &NamedMethod::name);
    return found == methods.end() ? nullptr : &*found;
}

void Component::SetEnabled(bool enabled) {
    // Before `OnCreate` the flag is merely stored, and an unchanged value does nothing.
    if (std::exchange(_enabled, enabled) != enabled && _created) {
        LifeCycle::Current().Reconcile(*this);
    }
}

void Component::DestroyComponent() {
    if (this == &GetTransform()) {
        throw std::logic_error("A transform goes only with its object");
    }
    LifeCycle::Current().Doom(*this);
}

Task Component::StartRoutine(Routine routine) {
    // The object's state is what counts: a disabled component on an active object can start
    // routines.
    if (!_object->IsActive()) {
        Log::Error("{} cannot start a routine: {} is inactive", _type->name, _object->Path());
        return {};
    }
    // Set before `Start`, which runs the first step at once: that step may call `StopAllRoutines`,
    // which does nothing while the flag is false.
    _hasRoutines = true;
    return CurrentScheduler().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    // The flag spares the scheduler a search when no routine was started since the last stop.
    if (std::exchange(_hasRoutines, false)) {
        CurrentScheduler().StopRoutines(*this);
    }
}

Task Component::CallAfter(float delay, std::function<void()> call) {
    return CurrentScheduler().Call(*this, {.delay = delay}, std::move(call));
}

Task Component::CallEvery(float delay, float period, std::function<void()> call) {
    return CurrentScheduler().Call(*this, {.delay = delay, .period = period}, std::move(call));
}

Task Component::CallAfter(float delay, std::string_view method) {
    return CallByName(*this, {.delay = delay, .name = std::string(method)});
}

Task Component::CallEvery(float delay, float period, std::string_view method) {
    return CallByName(*this, {.delay = delay, .period = period, .name = std::string(method)});
}

void Component::CancelCalls(std::string_view method) {
    CurrentScheduler().CancelCalls(*this, method);
}

bool Component::HasCalls(std::string_view method) const {
    return CurrentScheduler().HasCalls(*this, method);
}

} // namespace Engine
