/*
 * Stamps and serializes the records of events, sessions and transactions. Constructing an event
 * takes over its level data, renders its parameters, then fills in the time, the order number and
 * the base fields. The order number comes from one counter on the core that event payloads share.
 * A session record uses the default constructor instead, so it stays unstamped until it is filled.
 */
#include "services_sdk/models/event_payloads.h"

#include "services_sdk/core/tandril_core.h"
#include "services_sdk/sessions/diagnostic_utils.h"
#include "services_sdk/utilities/enum_extensions.h"
#include "services_sdk/utilities/json_utils.h"
#include "services_sdk/utilities/utils.h"

namespace TandrilSDK {

EventPayload::EventPayload(ActivityKind kind, std::string_view name, LevelData levelData,
                           std::optional<Params> eventParameters)
    : activityKind(EnumExtensions::ToSnakeCaseString(kind)),
      eventName(name),
      level(levelData.level),
      levelName(std::move(levelData.levelName)),
      levelTime(levelData.levelTime) {
    if (eventParameters) {
        parameters = std::move(*eventParameters);
        // The returned text is dropped; the call is made to render the key/values into `values`,
        // the member that Describe lists. Keys set later stay out of it until ToJson runs again.
        parameters.ToJson();
    }
    EventPayload::FillFields();
}

void EventPayload::FillFields() {
    eventTimestamp = Utils::TimestampMicroseconds();
    // With the counter at 7 this event gets 7 and the next gets 8. Filling the same payload again
    // uses up another number.
    eventOrder = TandrilCore::Instance()->eventOrder++;
    BasePayload::FillFields();
}

std::string EventPayload::ToJson() const {
    return Utils::ToJsonOrEmpty(*this);
}

std::shared_ptr<DiagnosticPayload> DiagnosticPayload::New(std::string_view eventName) {
    const DiagnosticUtils& diagnostics = DiagnosticUtils::Instance();
    return std::make_shared<DiagnosticPayload>(
        ActivityKind::Event, eventName, LevelData(),
        Params::New()
            .Set("fps", diagnostics.AverageFps())
            .Set("memory_total", diagnostics.SystemMemorySize())
            .Set("memory_usage", diagnostics.MemoryUsage())
            .Set("memory_usage_percentage", diagnostics.MemoryUsagePercentage()));
}

SessionPayload SessionPayload::New(std::int64_t sessionId) {
    SessionPayload session;
    session._sessionId = sessionId != 0 ? sessionId : Utils::TimestampMilliseconds();
    return session;
}

void SessionPayload::FillFields() {
    // The default constructor leaves the kind empty, so it is set at each fill.
    activityKind = EnumExtensions::ToSnakeCaseString(ActivityKind::Session);
    EventPayload::FillFields();
}

std::string SessionPayload::ToJson() const {
    return Utils::ToJsonOrEmpty(*this);
}

TransactionPayload::TransactionPayload(std::string_view name, LevelData levelData,
                                       std::optional<Params> eventParameters, std::string source, std::int64_t amount,
                                       std::int64_t remainAmount)
    : EventPayload(ActivityKind::Event, name, std::move(levelData), std::move(eventParameters)),
      source(std::move(source)),
      amount(amount),
      remainAmount(remainAmount) {}

std::string TransactionPayload::ToJson() const {
    return Utils::ToJsonOrEmpty(*this);
}

} // namespace TandrilSDK
