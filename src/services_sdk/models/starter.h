#pragma once

#include <optional>

namespace TandrilSDK {

/// Something that the core starts with a configuration.
template <class Config>
class IStarter {
public:
    Config starterConfig;

    virtual ~IStarter() = default;

    /// Keeps the configuration as `starterConfig` and acts on it.
    virtual void StartWith(Config config) = 0;
};

/// Something that keeps a record from one run to the next.
template <class Data>
class ISave {
public:
    /// Empty until it is loaded.
    std::optional<Data> persistData;

    virtual ~ISave() = default;

    virtual void SaveData() = 0;
    virtual void LoadData() = 0;
};

} // namespace TandrilSDK
