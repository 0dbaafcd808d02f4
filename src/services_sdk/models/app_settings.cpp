#include "services_sdk/models/app_settings.h"

#include "services_sdk/utilities/enum_extensions.h"

namespace TandrilSDK {

using namespace EnumExtensions;

UpdateType AppUpdate::UpdateType() const {
    return ToEnum<TandrilSDK::UpdateType>(updateType);
}

AppSettings AppSettings::Default() {
    return {.disabledActivityKinds = {ToSnakeCaseString(ActivityKind::Session), ToSnakeCaseString(ActivityKind::Event),
                                      ToSnakeCaseString(ActivityKind::AttUpdate)}};
}

bool AppSettings::HasDisabledEventName(std::string_view name) const {
    return std::ranges::count(disabledEventNames, name) > 0;
}

bool AppSettings::HasDisabledActivityKind(ActivityKind kind) const {
    return HasDisabledActivityKind(ToSnakeCaseString(kind));
}

bool AppSettings::HasDisabledActivityKind(std::string_view kind) const {
    return std::ranges::count(disabledActivityKinds, kind) > 0;
}

} // namespace TandrilSDK
