#pragma once

#include <any>

#include "services_sdk/utilities/json_utils.h"

namespace TandrilSDK {

/// A remote configuration, whatever its record type.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    /// The record, for code that does not know its type. Setting one of another type throws.
    virtual std::any GetConfigs() const = 0;
    virtual void SetConfigs(const std::any& configs) = 0;

    /// Takes a service's key/values; what they do not name has its default. Both log a failure and raise it again.
    virtual void Set(const Json& dictionary) = 0;
    virtual Json ToDictionary() const = 0;
};

/// Holds a remote configuration as a record of type `T`.
template <class T>
class RemoteConfig final : public IRemoteConfig {
public:
    T Configs;

    std::any GetConfigs() const override { return Configs; }
    void SetConfigs(const std::any& configs) override { Configs = std::any_cast<T>(configs); }

    void Set(const Json& dictionary) override {
        Configs = LoggingFailure([&] { return Utils::ToObject<T>(dictionary); });
    }
    Json ToDictionary() const override {
        return LoggingFailure([this] { return Utils::ToDictionary(Configs); });
    }

private:
    static auto LoggingFailure(auto convert) {
        try {
            return convert();
        } catch (const JsonError& error) {
            TandrilLogger::LogException(error);
            throw;
        }
    }
};

} // namespace TandrilSDK
