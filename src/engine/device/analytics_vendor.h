#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

enum class ProgressionStatus : std::uint8_t { Start, Complete, Fail };

/// A field's value; the first alternative is "none".
using AnalyticsValue = std::variant<std::monostate, int, double, std::string>;
/// Named values, in the order in which they are sent.
using AnalyticsFields = std::vector<std::pair<std::string, AnalyticsValue>>;

/// The player started, completed or failed something.
struct ProgressionEvent {
    ProgressionStatus status = ProgressionStatus::Start;
    std::string id;
    int score = 0;

    bool operator==(const ProgressionEvent&) const = default;
};

/// Anything else that a designer wants to count.
struct DesignEvent {
    std::string id;
    std::optional<float> value{};
    AnalyticsFields fields{};

    bool operator==(const DesignEvent&) const = default;
};

/// Where analytics events go: `app.Host<IAnalyticsVendor>()`.
class IAnalyticsVendor {
public:
    virtual ~IAnalyticsVendor() = default;

    virtual void Initialize() = 0;
    virtual void Send(const ProgressionEvent& event) = 0;
    virtual void Send(const DesignEvent& event) = 0;
};

/// The event as one line of a log.
std::string ToString(const ProgressionEvent& event);
std::string ToString(const DesignEvent& event);

} // namespace Engine
