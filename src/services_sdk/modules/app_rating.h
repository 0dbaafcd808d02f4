#pragma once

#include "services_sdk/models/starter.h"
#include "services_sdk/modules/base_module.h"

namespace TandrilSDK {

struct AppRatingConfig {
    bool IsEnabled = false;
    /// Asks by itself, after `ShowDelayTime` seconds of game time.
    bool IsTimeBased = false;
    std::int64_t ShowDelayTime = 0;
    /// The app's id in the store; empty for its own identifier.
    std::string StoreId;
};

struct AppRatingSaveData {
    bool didShown = false;
    std::string lastShownDate;

    static void Describe(auto& type) {
        type.Field("didShown", &AppRatingSaveData::didShown);
        type.Field("lastShownDate", &AppRatingSaveData::lastShownDate);
    }
};

/// Asks the user for a store review, once ever. It destroys itself when it has nothing left to do, and saves its
/// record when it is destroyed.
class AppRating final : public BaseModule<AppRating>,
                        public IStarter<AppRatingConfig>,
                        public ISave<AppRatingSaveData> {
public:
    static constexpr std::string_view kLogPrefix = "AppRating";
    static constexpr std::string_view kSaveKey = "app_rating";
    static constexpr std::string_view kAndroidRatingUri = "https://store.example.com/apps/details?id={0}";
    static constexpr std::string_view kIOSRatingUri = "https://apps.example.com/app/id{0}?action=write-review";

    void StartWith(AppRatingConfig config) override;
    void LoadData() override;
    void SaveData() override;

    /// Asks now, unless rating is off or has been shown. Where the store's own prompt fails, its page is opened.
    void ShowRatingPopup();
    /// Asks now, whatever has been.
    void ShowNativePopup();

private:
    void OnUpdate() override;
    void OnDestroy() override { SaveData(); }

    bool DidShown() const { return persistData && persistData->didShown; }
    void InitUrl();
    void CheckTimer();
    Routine RoutineAndroidReview();
    void OpenStorePage(std::string_view failure) const;

    std::string _url;
    float _timer = 0;
    bool _didFired = false;
};

} // namespace TandrilSDK
