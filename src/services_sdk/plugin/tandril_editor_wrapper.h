#pragma once

#include <vector>

#include "services_sdk/plugin/fixed_answer_wrapper.h"

namespace TandrilSDK {

/// The plugin of development tools: ready at once, and silent.
class TandrilEditorWrapper final : public FixedAnswerWrapper {
public:
    static constexpr std::string_view kEditorModeMessage = "Tandril Editor Mode";

    void InitializePlugin(const std::string& args) override;
    std::string TestBridge(const std::string& arg) override;
    void ShowCmp() override;
    std::int64_t GetFirstInstallTime() override;

    /// `kEditorModeMessage` and the texts, one to a line.
    static std::string DebugEditor(const std::vector<std::string>& texts);

private:
    void Unsupported() override {}
};

} // namespace TandrilSDK
