/*
 * Keeps the adapters in two parallel vectors: an interface's index in one is its adapter's index
 * in the other, so both must grow together. Lookup is a linear search that gives null for an
 * unknown interface, and adding relies on it to keep the first adapter for each.
 */
#include "services_sdk/adapters/adapter_loader.h"

#include <algorithm>

#include "engine/core/type_names.h"
#include "services_sdk/utilities/singleton.h"
#include "services_sdk/utilities/tandril_logger.h"

namespace TandrilSDK::AdapterLoader {
namespace {

struct Registry : Singleton<Registry> {
    std::vector<std::type_index> interfaces;
    std::vector<Ref<IAdapter>> adapters;
};

} // namespace

std::vector<Ref<IAdapter>> Adapters() {
    return Registry::Instance().adapters;
}

void AddAdapter(std::type_index interface, Ref<IAdapter> adapter) {
    // Through this reference `typeid` sees the object itself, so the log names the adapter's own
    // class and not `IAdapter`.
    const IAdapter& loaded = *adapter;
    TandrilLogger::Log(fmt::format("Loaded adapter: {} order {}", FullTypeName(typeid(loaded)), loaded.Order()),
                       "Adapters");
    if (!GetAdapter(interface)) {
        Registry::Instance().interfaces.push_back(interface);
        Registry::Instance().adapters.push_back(adapter);
    }
}

Ref<IAdapter> GetAdapter(std::type_index interface) {
    const Registry& registry = Registry::Instance();
    const auto found = std::ranges::find(registry.interfaces, interface);
    return found == registry.interfaces.end() ? nullptr : registry.adapters[found - registry.interfaces.begin()];
}

} // namespace TandrilSDK::AdapterLoader
