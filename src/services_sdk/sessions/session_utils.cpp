/*
 * Opens a session when the app gains focus and closes it when focus is lost, with a pause treated
 * as lost focus. Each start makes a new payload under the one id of the run, and each end stamps
 * that payload and announces it. `_isSessionStarted` keeps starts and ends in pairs: when the
 * platform reports both a pause and a loss of focus, the second report only warns.
 */
#include "services_sdk/sessions/session_utils.h"

#include "services_sdk/callbacks/tandril_callbacks.h"
#include "services_sdk/utilities/utils.h"

namespace TandrilSDK {
namespace {

constexpr std::string_view kLogTag = "Session";

} // namespace

std::int64_t SessionUtils::SessionId() {
    if (!_sessionId) {
        _sessionId = Utils::TimestampMilliseconds();
    }
    return *_sessionId;
}

void SessionUtils::StartSession() {
    if (!IsEnabledOrWarn(kLogTag)) {
        return;
    }
    if (_isSessionStarted) {
        TandrilLogger::LogWarning("session is already started!", kLogTag);
        return;
    }
    _startTimestamp = Utils::TimestampMilliseconds();
    currentSession = SessionPayload::New(SessionId());
    currentSession->startTime = _startTimestamp;
    TandrilLogger::Log(fmt::format("sessionId: {}", SessionId()), kLogTag);
    TandrilLogger::Log(fmt::format("session started at Unix time: {}", _startTimestamp), kLogTag);
    TandrilCallbacks::InvokeEvent(CallbackType::OnSessionStarted);
    _isSessionStarted = true;
}

void SessionUtils::EndSession() {
    if (!IsEnabledOrWarn(kLogTag)) {
        return;
    }
    if (!_isSessionStarted) {
        TandrilLogger::LogWarning("session cannot be ended because it's is not started yet!", kLogTag);
        return;
    }
    _endTimestamp = Utils::TimestampMilliseconds();
    if (currentSession) {
        currentSession->Refresh();
        currentSession->endTime = _endTimestamp;
    }
    TandrilLogger::Log(fmt::format("sessionId: {}", SessionId()), kLogTag);
    TandrilLogger::Log(fmt::format("session ended at Unix time: {}", _endTimestamp), kLogTag);
    // The session still counts as started here, so the duration is measured up to now, which is
    // practically the end time.
    TandrilLogger::Log(fmt::format("session duration: {} seconds", GetDuration()), kLogTag);
    TandrilCallbacks::InvokeEvent(CallbackType::OnSessionEnded);
    _isSessionStarted = false;
}

void SessionUtils::ResumeSession() {
    if (IsEnabledOrWarn(kLogTag) && !_isSessionStarted) {
        // The start time is left alone, so time spent away counts too: started at 0 s, ended at 60
        // s and resumed at 100 s, the session lasts 110 s at the 110 s mark.
        _isSessionStarted = true;
        TandrilLogger::Log("session resumed", kLogTag);
    }
}

std::int64_t SessionUtils::GetDuration() const {
    if (!IsEnabledOrWarn(kLogTag)) {
        return 0;
    }
    if (_isSessionStarted) {
        return Utils::ToSeconds(Utils::TimestampMilliseconds() - _startTimestamp);
    }
    // Equal stamps fail this test as well, which covers the time before the first session, when
    // both are 0.
    if (_startTimestamp < _endTimestamp) {
        return Utils::ToSeconds(_endTimestamp - _startTimestamp);
    }
    TandrilLogger::LogWarning("session has not ended yet or end time is invalid.", kLogTag);
    return 0;
}

void SessionUtils::OnPauseChanged(bool pauseStatus) {
    OnFocusChanged(!pauseStatus);
}

void SessionUtils::OnFocusChanged(bool hasFocus) {
    if (hasFocus) {
        StartSession();
    } else {
        EndSession();
    }
}

} // namespace TandrilSDK
