#pragma once

#include "engine/core/app.h"
#include "services_sdk/prelude.h"

namespace TandrilSDK {

/// Base of the plain objects of which an app has one, made on first use.
template <class T>
class Singleton {
public:
    static T& Instance() { return App::Current().Get<T>(); }
};

} // namespace TandrilSDK
