#pragma once

#include "engine/core/describe.h"
#include "services_sdk/prelude.h"

namespace TandrilSDK {

/// Who reports loading progress: the SDK's own start-up, or an adapter.
enum class Tag { TandrilSDK, TandrilAttribution, TandrilAdMediation, TandrilSocial, TandrilAnalytics, TandrilIAP };
DESCRIBE_ENUM(Tag, TandrilSDK, TandrilAttribution, TandrilAdMediation, TandrilSocial, TandrilAnalytics, TandrilIAP)

enum class LevelStatus { Start, Success, Fail };
DESCRIBE_ENUM(LevelStatus, Start, Success, Fail)

/// Travels as the snake case of its name.
enum class ActivityKind { Install, Session, Event, AttUpdate, AdImpression, Iap };
DESCRIBE_ENUM(ActivityKind, Install, Session, Event, AttUpdate, AdImpression, Iap)

/// The user's answer to being tracked.
enum class AuthorizationStatus { NotDetermined, Authorized, Denied, Restricted };
DESCRIBE_ENUM(AuthorizationStatus, NotDetermined, Authorized, Denied, Restricted)

enum class UpdateType { Optional, Soft, Hard };
DESCRIBE_ENUM(UpdateType, Optional, Soft, Hard)

enum class PopupType { Loading, Error, Content };
DESCRIBE_ENUM(PopupType, Loading, Error, Content)

} // namespace TandrilSDK
