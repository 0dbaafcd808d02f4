/*
 * Asks for a store review, either after a delay of game time or on request, and records that the
 * prompt was launched. Starting loads the saved record, and the module lives on only if rating is
 * enabled and not yet shown. A request runs as a routine that gets a ticket and launches the
 * prompt with it; an error in either step is logged and opens the store page.
 */
#include "services_sdk/modules/app_rating.h"

#include "engine/device/device.h"
#include "engine/native/store_review.h"
#include "services_sdk/storage/player_pref_utils.h"
#include "services_sdk/utilities/utils.h"

namespace TandrilSDK {

void AppRating::StartWith(AppRatingConfig config) {
    starterConfig = std::move(config);
    if (starterConfig.IsEnabled) {
        // Has to come before the check below, since DidShown gives false while there is no record.
        // When rating is disabled nothing is loaded, so the SaveData at destruction leaves the
        // stored record alone.
        LoadData();
        if (!DidShown()) {
            InitUrl();
            return;
        }
    }
    GetObject().Destroy();
}

void AppRating::LoadData() {
    persistData = PlayerPrefUtils::LoadData<AppRatingSaveData>(kSaveKey).value_or(AppRatingSaveData());
}

void AppRating::SaveData() {
    if (persistData) {
        persistData->lastShownDate = Utils::NowToBinaryString();
        PlayerPrefUtils::SaveData(kSaveKey, *persistData);
    }
}

void AppRating::ShowRatingPopup() {
    if (starterConfig.IsEnabled && !DidShown()) {
        ShowNativePopup();
        return;
    }
    TandrilLogger::LogWarning(
        starterConfig.IsEnabled ? "App rating has been shown before!" : "App ratings is not enabled from config!",
        kLogPrefix);
    GetObject().Destroy();
}

void AppRating::ShowNativePopup() {
    StartRoutine(RoutineAndroidReview());
}

void AppRating::OnUpdate() {
    if (starterConfig.IsTimeBased && persistData && !persistData->didShown) {
        CheckTimer();
    }
}

void AppRating::InitUrl() {
    const std::string& id =
        starterConfig.StoreId.empty() ? App::Current().Definition().identifier : starterConfig.StoreId;
    _url = fmt::format(kAndroidRatingUri, Utils::ReplaceEscapeCharsForUrl(id));
}

void AppRating::CheckTimer() {
    _timer += Time::Delta();
    // With a delay of 30 this fires in the first update that brings the sum to 30 or more.
    // `_didFired` limits the module to one timed request.
    if (!_didFired && _timer >= static_cast<float>(starterConfig.ShowDelayTime)) {
        _didFired = true;
        _timer = 0;
        ShowNativePopup();
    }
}

Routine AppRating::RoutineAndroidReview() {
    auto& store = App::Current().Host<IStoreReview>();
    const ReviewStep request = store.RequestTicket();
    co_await request;
    if (request.Result().error != ReviewError::NoError) {
        OpenStorePage(fmt::format("Google play request flow error: {}", EnumName(request.Result().error)));
        co_return;
    }
    const ReviewStep launch = store.Launch(request.Result().ticket);
    co_await launch;
    if (launch.Result().error != ReviewError::NoError) {
        OpenStorePage(fmt::format("Google play launch flow error: {}", EnumName(launch.Result().error)));
    } else if (persistData) {
        // Set only after a launch without error; opening the store page leaves it false.
        persistData->didShown = true;
    }
}

void AppRating::OpenStorePage(std::string_view failure) const {
    TandrilLogger::LogError(failure, kLogPrefix);
    TandrilLogger::LogWarning("No-Opt, opening store url");
    App::Current().Host<IDevice>().OpenUrl(_url);
}

} // namespace TandrilSDK
