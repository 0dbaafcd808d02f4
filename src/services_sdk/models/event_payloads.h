#pragma once

#include <memory>

#include "services_sdk/models/base_payload.h"
#include "services_sdk/models/enums.h"
#include "services_sdk/models/params.h"

namespace TandrilSDK {

/// A level of the game. A new record stands for none.
struct LevelData {
    static constexpr int kNoLevel = -1;

    int level = kNoLevel;
    std::string levelName;
    /// Milliseconds: when it was started (since 1970), or in a level's last event how long it took.
    std::int64_t levelTime = 0;
};

/// The payload of an event. Making one fills it, which takes the core's next event number.
class EventPayload : public BasePayload {
public:
    std::string activityKind;
    std::string eventName;
    int eventOrder = 0;
    /// Unix microseconds.
    std::int64_t eventTimestamp = 0;
    int level = 0;
    std::string levelName;
    std::int64_t levelTime = 0;
    Params parameters;

    EventPayload(ActivityKind kind, std::string_view name, LevelData levelData, std::optional<Params> eventParameters);

    void Fill() { FillFields(); }
    void FillFields() override;
    std::string ToJson() const override;

    static void Describe(auto& type) {
        BasePayload::Describe(type);
        type.Field("activityKind", &EventPayload::activityKind);
        type.Field("eventName", &EventPayload::eventName);
        type.Field("eventOrder", &EventPayload::eventOrder);
        type.Field("eventTimestamp", &EventPayload::eventTimestamp);
        type.Field("level", &EventPayload::level);
        type.Field("levelName", &EventPayload::levelName);
        type.Field("levelTime", &EventPayload::levelTime);
        type.Field("parameters", &EventPayload::parameters);
    }

protected:
    EventPayload() = default;
};

/// An event that carries the frame rate and the memory figures.
class DiagnosticPayload final : public EventPayload {
public:
    using EventPayload::EventPayload;

    static std::shared_ptr<DiagnosticPayload> New(std::string_view eventName);
};

/// The record of a session. It is kept, not sent.
class SessionPayload final : public EventPayload {
public:
    /// Unix milliseconds.
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;

    /// An unfilled record. An id of 0 stands for the present time.
    static SessionPayload New(std::int64_t sessionId);

    std::int64_t SessionId() const { return _sessionId; }
    void FillFields() override;
    std::string ToJson() const override;

    static void Describe(auto& type) {
        EventPayload::Describe(type);
        type.Field("startTime", &SessionPayload::startTime);
        type.Field("endTime", &SessionPayload::endTime);
    }

private:
    std::int64_t _sessionId = 0;
};

/// An event that tells of currency earned or spent.
class TransactionPayload final : public EventPayload {
public:
    std::string source;
    std::int64_t amount = 0;
    std::int64_t remainAmount = 0;

    TransactionPayload(std::string_view name, LevelData levelData, std::optional<Params> eventParameters,
                       std::string source, std::int64_t amount, std::int64_t remainAmount);

    std::string ToJson() const override;

    static void Describe(auto& type) {
        EventPayload::Describe(type);
        type.Field("source", &TransactionPayload::source);
        type.Field("amount", &TransactionPayload::amount);
        type.Field("remainAmount", &TransactionPayload::remainAmount);
    }
};

} // namespace TandrilSDK
