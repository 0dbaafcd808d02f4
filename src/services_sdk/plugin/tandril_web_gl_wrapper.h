#pragma once

#include "services_sdk/plugin/fixed_answer_wrapper.h"

namespace TandrilSDK {

/// The plugin of browser builds: ready at once, and keeps the time of its first run in a file.
class TandrilWebGLWrapper final : public FixedAnswerWrapper {
public:
    void InitializePlugin(const std::string& args) override;
    std::string TestBridge(const std::string& arg) override;
    void ShowCmp() override;
    std::int64_t GetFirstInstallTime() override;

private:
    void Unsupported() override;
};

} // namespace TandrilSDK
