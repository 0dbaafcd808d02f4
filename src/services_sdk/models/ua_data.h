/*
 * Carries acquisition details as plain values and pairs each with a field name for code that
 * handles the record generically.
 */
#pragma once

#include <optional>
#include <string>

namespace TandrilSDK {

/// How the user was acquired, as an attribution vendor tells it.
struct UaData {
    std::string adId;
    std::string network;
    std::string adGroup;
    std::string campaign;
    std::string creative;
    std::string clickLabel;
    std::string trackerName;
    std::string trackerToken;
    std::string costType;
    std::string costCurrency;
    // Being optional keeps a missing cost apart from a cost of 0.
    std::optional<double> costAmount;
    std::string socialInstallReferrer;

    // A new member has to be listed here too, or code that goes by this description won't see it.
    // Renaming a member doesn't change its name string.
    static void Describe(auto& type) {
        type.Field("adId", &UaData::adId);
        type.Field("network", &UaData::network);
        type.Field("adGroup", &UaData::adGroup);
        type.Field("campaign", &UaData::campaign);
        type.Field("creative", &UaData::creative);
        type.Field("clickLabel", &UaData::clickLabel);
        type.Field("trackerName", &UaData::trackerName);
        type.Field("trackerToken", &UaData::trackerToken);
        type.Field("costType", &UaData::costType);
        type.Field("costCurrency", &UaData::costCurrency);
        type.Field("costAmount", &UaData::costAmount);
        type.Field("socialInstallReferrer", &UaData::socialInstallReferrer);
    }
};

} // namespace TandrilSDK
