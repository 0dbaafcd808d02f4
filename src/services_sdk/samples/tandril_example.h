#pragma once

#include <deque>

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/scroll_view.h"
#include "services_sdk/models/enums.h"
#include "services_sdk/samples/row.h"

namespace TandrilSDK::Samples {

/// The demonstration's screen: rows that each call one service, the SDK's loading progress, and the engine's log.
/// Rows for ads and purchases do something only where such an adapter is installed.
class TandrilExample final : public Component {
public:
    static constexpr std::size_t kMaxLogMessages = 20;

    Ref<Row> testBridge;
    Ref<Row> consentStatus;
    Ref<Row> idfa;
    Ref<Row> alert;
    Ref<Row> forceUpdate;
    Ref<Row> privacyPopup;
    Ref<Row> cmp;
    Ref<Row> scene2;
    Ref<Row> bannerAd;
    Ref<Row> interAd;
    Ref<Row> rwAd;
    Ref<Row> rwInterAd;
    Ref<Row> bannerHideAd;
    Ref<Row> mRecAd;
    Ref<Row> mRecHideAd;
    Ref<Row> mediationDebugger;
    Ref<Row> iapNoads;
    Ref<Row> iapNoadsBundle;
    Ref<Row> restorePurchases;
    Ref<Row> appRating;
    Ref<Row> offlineView;

    Ref<Transform> logsParent;
    Template<RowLabel> logRowTemplate;
    Ref<ScrollView> logScrollRect;

    Ref<Object> loadingContent;
    Ref<Image> loadingImage;
    Ref<Label> loadingText;

    /// Usable while a rewarded ad is ready.
    Ref<Button> rewardButton;

    /// Shows the ids, the versions and the consent answers in the log view.
    void PrintInfo();
    void InsertLogRow(std::string message);
    void CallSDKExample() const;
    void CheckRemoteConfigs() const;
    /// Shows the latest messages, newest first, in a new row, each cut to its start.
    void HandleLog(const LogLine& line);
    /// The latest messages, newest first, whole.
    const std::deque<std::string>& LogMessages() const { return _logMessages; }
    /// Takes the loading view away.
    void Hide();
    /// True half of the time.
    bool IsLevelFinished() const;
    void OnClickRow(Ref<Row> row);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void SetUpPurchases();
    void SetUpAds();
    void OnLoadingProgress(Tag source, float progress, float total);
    void OnSDKInitialized();

    void OnClickEchoingRow(Ref<Row> row);
    void OnClickAdRow(Ref<Row> row);
    void OnClickPurchaseRow(Ref<Row> row);

    std::deque<std::string> _logMessages;
};

} // namespace TandrilSDK::Samples
