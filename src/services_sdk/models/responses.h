#pragma once

#include <cstdint>

#include "services_sdk/models/app_settings.h"

namespace TandrilSDK {

/// A text that the user has to be shown.
struct BaseComplianceData {
    bool isRequired = false;
    std::string title;
    std::string content;
    std::string privacyPolicyText;
    std::string privacyPolicyUrl;
    std::string termsOfServiceText;
    std::string termsOfServiceUrl;
    std::string textActionButton;

    static void Describe(auto& type) {
        type.Field("isRequired", &BaseComplianceData::isRequired);
        type.Field("title", &BaseComplianceData::title);
        type.Field("content", &BaseComplianceData::content);
        type.Field("privacyPolicyText", &BaseComplianceData::privacyPolicyText);
        type.Field("privacyPolicyUrl", &BaseComplianceData::privacyPolicyUrl);
        type.Field("termsOfServiceText", &BaseComplianceData::termsOfServiceText);
        type.Field("termsOfServiceUrl", &BaseComplianceData::termsOfServiceUrl);
        type.Field("textActionButton", &BaseComplianceData::textActionButton);
    }
};

struct ComplianceGroup {
    /// The terms of service.
    std::optional<BaseComplianceData> tos;
    /// When required, the user may not play.
    std::optional<BaseComplianceData> blocked;

    static void Describe(auto& type) {
        type.Field("tos", &ComplianceGroup::tos);
        type.Field("blocked", &ComplianceGroup::blocked);
    }
};

/// The backend's answer to the app being opened.
struct OpenResponse {
    std::string tandrilId;
    std::string token;
    std::optional<AppSettings> settings;
    ComplianceGroup compliance;

    /// What stands in for an answer that has not come.
    static OpenResponse New() { return {.settings = AppSettings::Default()}; }

    static void Describe(auto& type) {
        type.Field("tandrilId", &OpenResponse::tandrilId);
        type.Field("token", &OpenResponse::token);
        type.Field("settings", &OpenResponse::settings);
        type.Field("compliance", &OpenResponse::compliance);
    }
};

struct HealthResponse {
    /// Seconds.
    int retryPeriod = 300;
    int retryCount = 2;
    std::int64_t timestamp = 0;

    static void Describe(auto& type) {
        type.Field("retryPeriod", &HealthResponse::retryPeriod);
        type.Field("retryCount", &HealthResponse::retryCount);
        type.Field("timestamp", &HealthResponse::timestamp);
    }
};

/// A plain yes or no, and the body of the backend's refusals.
struct AckResponse {
    std::int64_t status = 0;
    bool success = false;
    std::string message;

    static void Describe(auto& type) {
        type.Field("status", &AckResponse::status);
        type.Field("success", &AckResponse::success);
        type.Field("message", &AckResponse::message);
    }
};

} // namespace TandrilSDK
