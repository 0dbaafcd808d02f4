#pragma once

#include "services_sdk/utilities/tandril_logger.h"

namespace TandrilSDK {

/// Follows the app through pauses, changes of focus and memory warnings.
class IApplicationLifeCycle {
public:
    virtual ~IApplicationLifeCycle() = default;

    virtual void OnPauseChanged(bool pauseStatus) = 0;
    virtual void OnFocusChanged(bool hasFocus) = 0;
    virtual void OnLowMemoryChanged() = 0;
};

/// A helper of the core that the app settings switch on or off. While it is off, its operations only warn.
class IUtility : public IApplicationLifeCycle {
public:
    bool IsEnabled() const { return _isEnabled; }
    void Init(bool isEnabled) { _isEnabled = isEnabled; }

protected:
    bool IsEnabledOrWarn(std::string_view logTag) const {
        if (!_isEnabled) {
            TandrilLogger::LogWarning("is not enabled!", logTag);
        }
        return _isEnabled;
    }

private:
    bool _isEnabled = false;
};

} // namespace TandrilSDK
