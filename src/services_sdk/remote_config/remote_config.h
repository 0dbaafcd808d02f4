#pragma once

#include "services_sdk/utilities/json_utils.h"

namespace TandrilSDK {

/// A remote configuration, whatever its record type.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    /// Takes a service's key/values; what they do not name has its default. A failure is logged and raised again.
    virtual void Set(const Json& dictionary) = 0;
    virtual Json ToDictionary() const = 0;
};

/// Holds a remote configuration as a record of type `T`.
template <class T>
class RemoteConfig final : public IRemoteConfig {
public:
    T Configs;

    void Set(const Json& dictionary) override {
        try {
            Configs = Utils::ToObject<T>(dictionary);
        } catch (const JsonError& error) {
            TandrilLogger::LogException(error);
            throw;
        }
    }

    Json ToDictionary() const override { return Utils::ToDictionary(Configs); }
};

} // namespace TandrilSDK
