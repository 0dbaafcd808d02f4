#pragma once

#include "services_sdk/core/tandril_core.h"

namespace TandrilSDK {

/// Base of the components that the core starts after its adapters. A module lives and dies with the core's object.
template <class T>
class BaseModule : public ComponentSingleton<T> {
public:
    void OnCreate() override {
        this->GetTransform().SetParent(TandrilCore::Instance()->GetTransform());
        this->dontDestroy = false;
        ComponentSingleton<T>::OnCreate();
    }
};

} // namespace TandrilSDK
