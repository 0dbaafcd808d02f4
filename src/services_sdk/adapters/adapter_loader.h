#pragma once

#include <typeindex>

#include "services_sdk/adapters/adapter.h"

/// The installed adapters, one for each vendor interface. They are registered before the first scene.
namespace TandrilSDK::AdapterLoader {

/// In the order of their registration.
std::vector<Ref<IAdapter>> Adapters();

void AddAdapter(std::type_index interface, Ref<IAdapter> adapter);
Ref<IAdapter> GetAdapter(std::type_index interface);

/// The first adapter registered for an interface stays.
template <class Interface, std::derived_from<Interface> Adapter>
void AddAdapter(Ref<Adapter> adapter) {
    AddAdapter(typeid(Interface), adapter);
}

/// Empty when none is installed.
template <class Interface>
Ref<Interface> GetAdapter() {
    return GetAdapter(typeid(Interface)).As<Interface>();
}

} // namespace TandrilSDK::AdapterLoader
