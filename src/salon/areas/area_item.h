#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/template.h"
#include "salon/core/salon_types.h"
#include "salon/upgrades/upgrade_value.h"

namespace Game::Orchidia {

/// What an area is and costs. The operations that read or write saved values keep nothing themselves.
struct AreaItem {
    AreaItem() = default;
    AreaItem(const AreaItem&) = default;
    AreaItem& operator=(const AreaItem&) = default;
    virtual ~AreaItem() = default;

    /// Unique; it begins every save key of the area.
    std::string ID;
    /// The stage's label in analytics events. Empty: the purchase is not reported.
    std::string stageType;
    ImprovableAreaState initialAreaState = ImprovableAreaState::Disable;
    CurrencyType purchaseCurrencyType = CurrencyType::Dollar;
    int purchaseCost = 0;
    /// Stars for buying it, if it is a care machine.
    int purchaseStar = 0;
    int upgradeStar = 0;
    /// The level index from which it can be bought.
    int requiredPlayerLevel = 0;
    UpgradeValue upgradeValue;
    AudioClip areaInProcessClip;
    std::vector<AudioClip> areaCompletedClip;

    /// Saved: whether the upgrade is on offer.
    bool UpgradableStatus() const;
    void SetUpgradableStatus(bool upgradable) const;
    /// Saved: false only from the payment of an upgrade until a section has been chosen.
    bool HasBeenUpgraded() const;
    void SetHasBeenUpgraded(bool upgraded) const;

    virtual float GetUpgradeValue(int upgradeIndex) const { return upgradeValue.GetValue(upgradeIndex); }
    virtual int GetUpgradeCost(int costIndex) const { return upgradeValue.GetCost(costIndex); }
    /// A random one.
    AudioClip GetAreaCompletedClip() const;

    static void Describe(auto& type) {
        type.Field("ID", &AreaItem::ID);
        type.Field("stageType", &AreaItem::stageType);
        type.Field("initialAreaState", &AreaItem::initialAreaState);
        type.Field("purchaseCurrencyType", &AreaItem::purchaseCurrencyType);
        type.Field("purchaseCost", &AreaItem::purchaseCost);
        type.Field("purchaseStar", &AreaItem::purchaseStar);
        type.Field("upgradeStar", &AreaItem::upgradeStar);
        type.Field("requiredPlayerLevel", &AreaItem::requiredPlayerLevel);
        // Of the areas, only the reception reads one: the seconds between its customers.
        type.Field("upgradeValue", &AreaItem::upgradeValue, MayBeLeftOut());
    }
    void Validate(const JsonReader& json) const;
};

/// One choice in the upgrade popup.
struct UpgradeSection {
    /// What the area earns once this is chosen: bills for a care, and stars.
    int extraCurrencyAmount = 0;
    int extraStarAmount = 0;
    Sprite sprite;
    Template<Object> sectionTemplate;

    static void Describe(auto& type) {
        type.Field("extraCurrencyAmount", &UpgradeSection::extraCurrencyAmount);
        type.Field("extraStarAmount", &UpgradeSection::extraStarAmount);
    }
    void Validate(const JsonReader& json) const;
};

/// The upgrade at one level.
struct UpgradeContent {
    /// The popup offers the area in three looks, purple, blue and yellow, unless the upgrade has no looks.
    static constexpr std::size_t kLooks = 3;

    int upgradePrice = 0;
    std::vector<UpgradeSection> upgradeSections;

    static void Describe(auto& type) {
        type.Field("upgradePrice", &UpgradeContent::upgradePrice);
        type.Field("upgradeSections", &UpgradeContent::upgradeSections);
    }
    void Validate(const JsonReader& json) const;
};

/// What a finished care pays: bills, and stars.
struct EarningAmounts {
    int money = 0;
    int star = 0;
};

/// The item of an area that earns, or that is ever offered an upgrade.
struct UpgradableAreaItem final : AreaItem {
    static constexpr int kNoFurtherUpgrade = -1;

    int initialEarningMoneyAmount = 0;
    int initialEarningStarAmount = 0;
    /// The level index from which the upgrade can be paid.
    int upgradablePlayerLevel = 0;
    /// One for each upgrade level.
    std::vector<UpgradeContent> upgradeContents;

    int GetUpgradeCost(int costIndex) const override;
    /// The choices at an upgrade level; past the end, those of the last.
    const std::vector<UpgradeSection>& GetUpgradeSectionArr(int sectionIndex) const;

    EarningAmounts GetEarningAmounts() const;
    void SetEarningAmounts(int moneyEarning, int starEarning) const;

    static void Describe(auto& type) {
        AreaItem::Describe(type);
        type.Field("initialEarningMoneyAmount", &UpgradableAreaItem::initialEarningMoneyAmount);
        type.Field("initialEarningStarAmount", &UpgradableAreaItem::initialEarningStarAmount);
        type.Field("upgradablePlayerLevel", &UpgradableAreaItem::upgradablePlayerLevel);
        type.Field("upgradeContents", &UpgradableAreaItem::upgradeContents);
    }
    void Validate(const JsonReader& json) const;
};

} // namespace Game::Orchidia
