#pragma once

#include <map>
#include <string>

namespace VeskStudio {

/// How far one upgrade button has been bought.
struct Incremental {
    int oldPrice = 0;
    int price = 0;
    int level = 0;

    bool operator==(const Incremental&) const = default;

    static void Describe(auto& type) {
        type.Field("oldPrice", &Incremental::oldPrice);
        type.Field("price", &Incremental::price);
        type.Field("level", &Incremental::level);
    }
};

/// The player record.
struct PersistData {
    bool isSoundEnabled = true;
    bool isHapticsEnabled = true;
    bool isMusicEnabled = true;
    bool isOnboardingDone = false;
    int onboardingIndex = 0;
    /// The money of every game type but Idle.
    int money = 0;
    int onboardingDoneNumber = 0;
    /// By upgrade-button key.
    std::map<std::string, Incremental> incrementals;

    bool operator==(const PersistData&) const = default;

    static void Describe(auto& type) {
        type.Field("isSoundEnabled", &PersistData::isSoundEnabled);
        type.Field("isHapticsEnabled", &PersistData::isHapticsEnabled);
        type.Field("isMusicEnabled", &PersistData::isMusicEnabled);
        type.Field("isOnboardingDone", &PersistData::isOnboardingDone);
        type.Field("onboardingIndex", &PersistData::onboardingIndex);
        type.Field("money", &PersistData::money);
        type.Field("onboardingDoneNumber", &PersistData::onboardingDoneNumber);
        type.Field("incrementals", &PersistData::incrementals);
    }
};

} // namespace VeskStudio
