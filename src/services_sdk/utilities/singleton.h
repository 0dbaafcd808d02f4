#pragma once

#include "engine/core/app.h"
#include "services_sdk/prelude.h"

namespace TandrilSDK {

/// Base of the plain objects of which an app has one, made on first use with the constructor that takes nothing.
/// `Instance` is safe from any thread: callers that come at once for the first time all get the same object.
template <class T>
class Singleton {
public:
    static T& Instance() { return App::Current().GetShared<T>(); }
};

} // namespace TandrilSDK
