#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/describe.h"

namespace Engine {

enum class ReviewError { NoError, StoreNotFound, RequestFailed, LaunchFailed };
DESCRIBE_ENUM(ReviewError, NoError, StoreNotFound, RequestFailed, LaunchFailed)

struct ReviewResult {
    ReviewError error = ReviewError::NoError;
    /// What a granted request gives, and a launch takes.
    std::string ticket;
};

/// One step of the review flow, which a routine can wait for. Copies share the result.
class ReviewStep {
public:
    bool IsDone() const { return _result->has_value(); }
    /// Throws until the step is done.
    const ReviewResult& Result() const { return _result->value(); }
    void Complete(ReviewResult result) const { *_result = std::move(result); }

private:
    std::shared_ptr<std::optional<ReviewResult>> _result = std::make_shared<std::optional<ReviewResult>>();
};

/// The store's in-app review flow: `app.Host<IStoreReview>()`.
class IStoreReview {
public:
    virtual ~IStoreReview() = default;

    virtual ReviewStep RequestTicket() = 0;
    /// Done when the user has closed the prompt. Whether they left a review is never told.
    virtual ReviewStep Launch(const std::string& ticket) = 0;
};

} // namespace Engine
