#pragma once

#include <type_traits>
#include <vector>

#include "engine/core/type_index.h"

namespace Engine {

/// The interfaces through which an app reaches the outside. The host owns them, and they outlive the app.
class Platform {
public:
    /// `platform.Provide<IClock>(clock)`. A later one replaces an earlier.
    template <class Interface>
    void Provide(std::type_identity_t<Interface>& implementation) {
        const std::size_t index = Detail::TypeIndex<Interface>();
        if (index >= _interfaces.size()) {
            _interfaces.resize(index + 1);
        }
        _interfaces[index] = &implementation;
    }

    /// Null when the host has none.
    template <class Interface>
    Interface* Find() const {
        const std::size_t index = Detail::TypeIndex<Interface>();
        return index < _interfaces.size() ? static_cast<Interface*>(_interfaces[index]) : nullptr;
    }

private:
    std::vector<void*> _interfaces;
};

} // namespace Engine
