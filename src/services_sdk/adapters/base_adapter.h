#pragma once

#include "services_sdk/adapters/adapter.h"
#include "services_sdk/utilities/component_singleton.h"
#include "services_sdk/utilities/tandril_logger.h"

namespace TandrilSDK {

/// Base of the adapter components. Each overrides `Initialize`, calls this one first, and then starts its vendor's SDK.
template <class T>
class BaseAdapter : public ComponentSingleton<T>, public IAdapter {
public:
    int Order() const override { return 0; }
    bool IsInitialized() const override { return _isInitialized; }
    bool WaitForInitialize() const override { return false; }
    bool IsFinishedInitialization() const override { return _isFinishedInitialization; }
    void SetFinishedInitialization(bool finished) override { _isFinishedInitialization = finished; }

    Signal<bool, std::string>& OnInitialized() final { return _onInitialized; }
    Signal<Tag, float>& OnProgressChanged() final { return _onProgressChanged; }

    /// Subscribes the actions. After a success it only warns.
    void Initialize(InitializedAction onInitialized, ProgressAction onProgressChanged) override {
        if (IsInitialized()) {
            TandrilLogger::LogWarning(fmt::format("{} is already initialized before", TypeName<T>()), kAdapterLogTag);
            return;
        }
        TandrilLogger::Log(fmt::format("Initialize is called {}", TypeName<T>()), kAdapterLogTag);
        if (onInitialized) {
            _onInitialized.Connect(this, std::move(onInitialized));
        }
        if (onProgressChanged) {
            _onProgressChanged.Connect(this, std::move(onProgressChanged));
        }
    }

protected:
    virtual void SetInitialized(bool initialized) { _isInitialized = initialized; }
    virtual void InvokeOnProgressChanged(Tag adapterTag, float progress) {
        _onProgressChanged.Raise(adapterTag, progress);
    }

    /// Reports the result, and drops those who heard it.
    void InvokeOnInitialized(bool success, std::string message) {
        SetInitialized(success);
        SetFinishedInitialization(true);
        _onInitialized.Raise(success, std::move(message));
        _onInitialized.DisconnectAll();
    }

private:
    static constexpr std::string_view kAdapterLogTag = "TandrilAdapter";

    Signal<bool, std::string> _onInitialized;
    Signal<Tag, float> _onProgressChanged;
    bool _isInitialized = false;
    bool _isFinishedInitialization = false;
};

} // namespace TandrilSDK
