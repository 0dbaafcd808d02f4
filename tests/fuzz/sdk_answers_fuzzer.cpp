// The input's lines are the status and the body of the answer to the open request, and the same for all others.

#include <charconv>

#include "services_sdk/models/responses.h"
#include "services_sdk/storage/file_utils.h"
#include "tests/fuzz/support/fuzzer.h"
#include "tests/fuzz/support/sdk_app.h"

using namespace TandrilSDK;

namespace {

/// A status that ends no exchange would only make the client wait.
Testing::Answer AnswerOf(std::string_view status, std::string body) {
    int number = 0;
    std::from_chars(status.data(), status.data() + status.size(), number);
    return {.status = number >= 200 && number < 600 ? number : 200, .body = std::move(body)};
}

bool MayCloseAGate(const OpenResponse& response) {
    const auto& [settings, blocked] = std::tie(response.settings, response.compliance.blocked);
    return (blocked && blocked->isRequired) ||
           (settings && settings->appUpdate && settings->appUpdate->UpdateType() == UpdateType::Hard);
}

} // namespace

void Fuzz::Try(std::string_view input) {
    const auto lines = Lines(input, 4);
    SdkApp app;
    app.ConnectBackend(AnswerOf(lines[0], lines[1]), AnswerOf(lines[2], lines[3]));
    const bool isReady = app.Launch();
    const OpenResponse adopted = FileUtils::ReadFromFile<OpenResponse>(FileType::OpenResponseCache).value();
    Require(isReady || MayCloseAGate(adopted), "only an update or a block keeps the game from starting");
    app.Play();
}
