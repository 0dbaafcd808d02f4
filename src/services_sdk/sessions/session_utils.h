#pragma once

#include "services_sdk/models/event_payloads.h"
#include "services_sdk/sessions/utility.h"
#include "services_sdk/utilities/singleton.h"

namespace TandrilSDK {

/// Keeps the session: the stretch of time in which the app is in front.
class SessionUtils final : public Singleton<SessionUtils>, public IUtility {
public:
    /// The running session, or the last one.
    std::optional<SessionPayload> currentSession;

    /// The Unix milliseconds at which it was first asked for; the same for every session of the run.
    std::int64_t SessionId();

    void StartSession();
    void EndSession();
    /// Counts the last session as running again.
    void ResumeSession();
    /// Whole seconds of the running session so far, or of the last one.
    std::int64_t GetDuration() const;

    void OnPauseChanged(bool pauseStatus) override;
    void OnFocusChanged(bool hasFocus) override;
    void OnLowMemoryChanged() override {}

private:
    std::optional<std::int64_t> _sessionId;
    bool _isSessionStarted = false;
    std::int64_t _startTimestamp = 0;
    std::int64_t _endTimestamp = 0;
};

} // namespace TandrilSDK
